/*
 * Ties the tutorial controller's pointers and handlers to names. Two macro lists describe the
 * outlets, and three static tables pair button and notification names with member functions.
 * bindFirstGroup registers menus, outlets and then observers; bindSecondGroup adds the remaining
 * outlets and menus. The tables hold member function pointers, not objects, so one copy serves
 * each controller instance, and the instance comes in only when a group is bound with *this.
 */
#include "app/GlobalConstants.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"
#include "nodes/TypeSafeNodeContainer.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodOndiTutorialViewController;

// The outlets in the order they are registered: the first group before the observers,
// the second after them.
// clang-format off
#define TUTORIAL_FIRST_OUTLETS(X)                                                                              \
    X(engine::Node, _background) X(engine::Node, _foreground) X(engine::Node, _tools) X(engine::Node, _sidePanel) \
    X(engine::Node, _help) X(KZPressableNode, _miniGame) X(engine::Node, _header) X(engine::Node, _headerForMiniGame) \
    X(engine::Node, _babyWants) X(engine::Node, _dialogs) X(engine::Label, _levelLabel)                          \
    X(engine::Label, _currencyLabel) X(engine::Label, _gemsLabel) X(engine::Node, _bottle) X(engine::Node, _wipe)  \
    X(engine::Node, _wipebg) X(engine::Node, _diaperPhase1) X(engine::Node, _diaper) X(engine::Node, _dirtyDiaper) \
    X(engine::Node, _character) X(engine::Node, _categories) X(engine::Node, _mouthNode)                         \
    X(KZProgressBar, _levelProgress) X(engine::Label, _highScoreLabel) X(engine::Label, _coinsLabel)             \
    X(GiftNode, _giftNode) X(engine::Node, _camera) X(engine::Node, _tutorialHeartHand) X(engine::Node, _hairNode) \
    X(engine::Node, _hairBack) X(engine::Node, _showerCap) X(KZSprite, _healthInfluence)                         \
    X(KZSprite, _hungerInfluence) X(KZSprite, _hygineInfluence) X(KZSprite, _loveInfluence)                      \
    X(KZSprite, _funInfluence) X(KZSprite, _energyInfluence) X(KZSprite, _xpInfluence)                           \
    X(KZSprite, _currencyInfluence) X(KZNode, _influenceDepartureNode) X(KZNode, _influenceLendingNode)
// clang-format on

// clang-format off
#define TUTORIAL_SECOND_OUTLETS(X)                                                                             \
    X(KZSprite, _levelProgressParent) X(KZPressableNode, _hungerNeedParent) X(KZPressableNode, _bathNeedParent) \
    X(engine::Node, _tutorialInstructions) X(engine::Label, _stageLabel) X(KZNode, _bath1Tool)                   \
    X(KZNode, _bath2Tool) X(KZNode, _bath3Tool) X(KZPressableSprite, _bath4Tool) X(KZPressableSprite, _bathNext)  \
    X(KZSprite, _waterTap) X(KZPressableNode, _energyProgressParent) X(KZNode, _pacifierNode)                    \
    X(KZNode, _sheetsBtn) X(KZNode, _teddyBtn) X(KZPressableNode, _sheetsPressable)                              \
    X(KZPressableNode, _teddyPressable) X(engine::Node, _currencyParent) X(engine::Node, _lampNode)              \
    X(engine::Node, _loveParent) X(engine::Node, _funParent) X(engine::Node, _healthParent)                      \
    X(engine::Node, _midButtonsParent) X(engine::Node, _helpParent) X(KZPressableSprite, _tutorialSkip)          \
    X(KZPressableSprite, _dressupTool2) X(KZPressableSprite, _dressupTool3) X(KZPressableSprite, _dressupTool4)   \
    X(KZPressableSprite, _dressupToolNext) X(KZPressableSprite, _homeButton) X(KZNode, _dailyMissions)           \
    X(KZPressableSprite, _dailyFake) X(engine::Label, _dailyLabel) X(KZNode, _platePlaceholder)                  \
    X(KZNode, _consumablePlaceholder)
// clang-format on

#define TUTORIAL_BIND_OUTLET(Type, member) addOutlet<Type>(#member, &member);
// Both expansions of an outlet entry take the name from the member's own spelling: X(KZSprite,
// _waterTap) becomes "_waterTap" here and addOutlet<KZSprite>("_waterTap", &_waterTap) in the
// binding macro. Renaming a member therefore renames its outlet as well. The trailing comma lets
// the two lists follow each other inside one initializer.
#define TUTORIAL_OUTLET_NAME(Type, member) #member,

// Builds a name and handler pair. The handler must take the pressed engine::Node*, even where it
// ignores it, because all menu entries share one function pointer type.
#define MENU(name, member) \
    { name, &Tutorial::member }
// An observer entry has two handler fields and fills just one of them. This form is for handlers
// that take the NotificationData; the field for plain handlers stays null.
#define OBSERVE(name, member) \
    { name, &Tutorial::member, nullptr }
// The counterpart for handlers without parameters, which lets a method such as moveToNextStage
// serve both as an observer and as a direct call from tutorialNextPressed. Picking the macro that
// does not match the handler's signature fails to compile.
#define OBSERVE_PLAIN(name, member) \
    { name, nullptr, &Tutorial::member }

// Buttons bound before any outlet of the first group. A new button needs one row here or in
// lastMenuBindings and a handler with the node parameter.
const std::vector<Tutorial::MenuBinding>& Tutorial::firstMenuBindings() {
    // Built on the first call and kept until the program ends, so later controllers reuse the same
    // rows.
    static const std::vector<MenuBinding> bindings = {
        MENU(gc::Notifications::NextToolsPressed, nextToolsPressed),
        MENU(gc::Notifications::NeedBarPressed, needBarPressed),
        MENU(gc::Notifications::ProfilePressed, profilePressed),
        MENU(gc::Notifications::HeaderLayerUnloaded, headerLayerUnloaded),
        MENU(gc::Notifications::ProfileLayerUnloaded, profileLayerUnloaded),
        MENU(gc::Notifications::CoverPressed, coverPressedHandler),
        MENU(gc::Notifications::CategoryPressed, categoryPressed),
        MENU(gc::Notifications::HomePressed, homePressed),
        MENU(gc::Notifications::DressupItemPressed, dressupItemPressed),
        MENU("startMiniGamePressed", startMiniGamePressed),
        MENU("giftPressed", giftPressed),
        MENU("dailyTasksButtonPressed", dailyTasksButtonPressed),
        MENU("backFromMiniGamePressed", backFromMiniGamePressed),
        MENU("dailyTasksMovePressed", dailyTasksMovePressed),
        MENU("dailyMissionsLayerUnloaded", dailyMissionsLayerUnloaded),
    };
    // Returning a reference is fine because the vector is static; callers get the shared table,
    // not a copy.
    return bindings;
}

// These three are bound at the very end of bindSecondGroup, after the outlets of both groups. Keep
// a button here if it has to come after them.
const std::vector<Tutorial::MenuBinding>& Tutorial::lastMenuBindings() {
    static const std::vector<MenuBinding> bindings = {
        MENU(gc::Notifications::TutorialNextPressed, tutorialNextPressed),
        MENU(gc::Notifications::TutorialSkipPressed, tutorialSkipPressedHandler),
        MENU("pacifierInMarkerPressed", pacifierInMarkerPressed),
    };
    return bindings;
}

// Several names may lead to one handler. handleToolTouch and handleSleepingMode then tell the
// cases apart by the "notificationId" text in the payload, so a notification added for them must
// carry that key. The four mini game closing notifications need no such key, since
// onClosingGameOverPopup treats them alike.
const std::vector<Tutorial::ObserverBinding>& Tutorial::observerBindings() {
    static const std::vector<ObserverBinding> bindings = {
        OBSERVE(gc::Notifications::ToolPressed, toolPressed),
        OBSERVE(gc::Notifications::ToolTouchBegan, handleToolTouch),
        OBSERVE(gc::Notifications::ToolTouchEnded, handleToolTouch),
        OBSERVE(gc::Notifications::NotifLampOn, handleSleepingMode),
        OBSERVE(gc::Notifications::NotifLampOff, handleSleepingMode),
        OBSERVE(gc::Notifications::NotifMobileOn, handleSleepingMode),
        OBSERVE(gc::Notifications::NotifMobileOff, handleSleepingMode),
        OBSERVE_PLAIN(gc::Notifications::MoveToNextStage, moveToNextStage),
        OBSERVE(gc::Notifications::CharacterNameEditingDidEnd, onCharacterNameEditingDidEnd),
        OBSERVE(gc::Notifications::CharacterNameEditingDidBegin, onCharacterNameEditingDidBegan),
        OBSERVE_PLAIN(gc::Notifications::TutorialEnergyBarFull, onTutorialEnergyBarFull),
        OBSERVE_PLAIN(gc::Notifications::HandBackButtonPressed, fakeAndroidBackButton),
        OBSERVE(gc::Notifications::BackButtonReaction, onBackPressed),
        OBSERVE_PLAIN(gc::Notifications::ProfileDialogCloseStart, cleanupEditBoxes),
        OBSERVE_PLAIN(gc::Notifications::BeforeProfileDialogClose, onProfileDialogClose),
        OBSERVE_PLAIN("tutorialMoveToCoverPage", moveToCoverPage),
        OBSERVE_PLAIN("tutorial.hungerNeedBarFull", onTutorialNotificationHunger),
        OBSERVE_PLAIN("tutorial.loveNeedBarFull", onTutorialNotificationLove),
        OBSERVE_PLAIN("lampOffExtraNotification", undressCharacterShirt),
        OBSERVE(gc::Notifications::OnMiniGameOver, onMiniGameOver),
        OBSERVE_PLAIN(gc::Notifications::CloseMiniGameOverDialogPressed, onClosingGameOverPopup),
        OBSERVE_PLAIN(gc::Notifications::HomeMiniGameOverDialogPressed, onClosingGameOverPopup),
        OBSERVE_PLAIN(gc::Notifications::HomeButtonSqueezeEnd, onClosingGameOverPopup),
        OBSERVE_PLAIN(gc::Notifications::HomeMiniGamePausePressed, onClosingGameOverPopup),
        OBSERVE(gc::Notifications::LoadMiniGameDialog, loadMiniGameDialog),
        OBSERVE_PLAIN(gc::Notifications::MoveToCelebrate, moveToCelebrateLocation),
        OBSERVE_PLAIN(gc::Notifications::PlimboGiftUpdateLabel, plimboGiftUpdateLabel),
        OBSERVE_PLAIN(gc::Notifications::PlimboGiftOpen, onPlimboGiftOpen),
        OBSERVE(gc::Notifications::PlimboConsumableOpen, onPlimboConsumableOpen),
        OBSERVE_PLAIN(gc::Notifications::ShowPlimboGiftReward, onShowPlimboGiftReward),
        OBSERVE(gc::Notifications::PlimboCurrencyOpen, onPlimboCurrencyOpen),
        OBSERVE(gc::Notifications::PlimboExperienceOpen, onPlimboExperienceOpen),
        OBSERVE_PLAIN(gc::Notifications::PlimboGiftFinish, onPlimboGiftFinish),
        OBSERVE(gc::Notifications::AutoInfluence, onAutoInfluence),
        OBSERVE_PLAIN("giftDialogCloseTutorial", moveToNextStage),
        OBSERVE(gc::Notifications::DressupTint, onDressUpTint),
    };
    return bindings;
}

// Lists the outlet names in registration order, first group then second. It expands the same two
// macro lists as the binding code, so an outlet added to a list appears in both places and the two
// cannot drift apart.
const std::vector<std::string>& Tutorial::outletNames() {
    // Each entry expands to a quoted name plus a comma; the comma after the last one is allowed in
    // a braced initializer.
    static const std::vector<std::string> names = {TUTORIAL_FIRST_OUTLETS(TUTORIAL_OUTLET_NAME)
                                                       TUTORIAL_SECOND_OUTLETS(TUTORIAL_OUTLET_NAME)};
    return names;
}

// Registers the observers last, so the outlets of this group are already declared when the first
// notification can reach a handler. The outlets of the second group are not, and handlers have to
// cope with a pointer that is still null.
void Tutorial::bindFirstGroup() {
    TutorialBindings<Tutorial>::bindMenus(*this, firstMenuBindings());
    // Expands to one addOutlet call per entry. It passes the address of the pointer member rather
    // than its value, so the member can be filled in later.
    TUTORIAL_FIRST_OUTLETS(TUTORIAL_BIND_OUTLET)
    TutorialBindings<Tutorial>::observe(*this, observerBindings());
}

// Completes what bindFirstGroup began. Outlets come before menus here, the reverse of the first
// group, so the skip and next buttons get their handlers after their outlets are declared.
void Tutorial::bindSecondGroup() {
    TUTORIAL_SECOND_OUTLETS(TUTORIAL_BIND_OUTLET)
    TutorialBindings<Tutorial>::bindMenus(*this, lastMenuBindings());
}
