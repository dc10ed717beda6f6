/*
 * Ties the tutorial controller to its layout and to the app's notifications. Static tables pair
 * notification names with controller methods, and two macro lists name the outlets with their
 * types. bindFirstGroup registers menus, then outlets, then observers; bindSecondGroup registers
 * the remaining outlets and then the last menus. The same macro lists also produce outletNames, so
 * the names and the registrations stay in step.
 */
#include "app/GlobalConstants.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"
#include "nodes/TypeSafeNodeContainer.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodFroskTutorialViewController;

// The outlets in the order they are registered: the first group before the observers,
// the second after them.
// clang-format off
#define FROSK_FIRST_OUTLETS(X)                                                                                   \
    X(engine::Node, _background) X(engine::Node, _foreground) X(engine::Node, _tools) X(engine::Node, _help)       \
    X(KZPressableNode, _miniGame) X(engine::Node, _header) X(engine::Node, _footer)                                \
    X(engine::Node, _headerForMiniGame) X(engine::Node, _babyWants) X(engine::Node, _dialogs)                      \
    X(engine::Label, _levelLabel) X(engine::Label, _currencyLabel) X(engine::Node, _character)                     \
    X(engine::Node, _categories) X(engine::Node, _mouthNode) X(KZProgressBar, _levelProgress)                      \
    X(engine::Label, _highScoreLabel) X(engine::Label, _coinsLabel) X(GiftNode, _giftNode) X(engine::Node, _camera) \
    X(engine::Node, _dressupPanel) X(engine::Node, _gotoMarketBag) X(KZSprite, _nodeFeathers)                      \
    X(KZSprite, _nodeGuitars) X(KZSprite, _nodeSpeakers) X(KZSprite, _nodeBurnt) X(engine::Node, _nodeMapBank)     \
    X(engine::Node, _nodeMapCinema) X(engine::Node, _nodeMapHome) X(engine::Node, _nodeMapMarket)                  \
    X(engine::Node, _nodeMapPlayground) X(engine::Node, _nodeMapSalon) X(KZSprite, _hungerInfluence)               \
    X(KZSprite, _hygineInfluence) X(KZSprite, _funInfluence) X(KZSprite, _energyInfluence)                         \
    X(KZSprite, _xpInfluence) X(KZSprite, _currencyInfluence) X(KZNode, _influenceDepartureNode)                   \
    X(KZNode, _influenceLendingNode) X(KZNode, _influenceLendingTutorialNode) X(engine::Node, _touchBlocker)       \
    X(engine::Node, _debugManager) X(engine::Node, _loadingScreen)
// clang-format on

// clang-format off
#define FROSK_SECOND_OUTLETS(X)                                                                                  \
    X(KZSprite, _levelProgressParent) X(KZPressableNode, _needParentFun) X(KZPressableNode, _needParentHunger)     \
    X(KZPressableNode, _needParentHygiene) X(KZPressableNode, _needParentEnergy)                                   \
    X(KZPressableNode, _nodeDecorations) X(engine::Node, _homeCloseButton) X(engine::Node, _tutorialInstructions)  \
    X(engine::Label, _stageLabel) X(KZSprite, _waterTap) X(KZNode, _sheetsBtn) X(engine::Node, _currencyParent)    \
    X(engine::Node, _lampNode) X(engine::Node, _midButtonsParent) X(engine::Node, _helpParent)                     \
    X(KZPressableSprite, _tutorialSkip) X(KZPressableSprite, _homeButton)
// clang-format on

#define FROSK_BIND_OUTLET(Type, member) addOutlet<Type>(#member, &member);
// Takes the type only because the lists supply it, and drops it. The trailing comma lets two
// expanded lists stand side by side in one initialiser.
#define FROSK_OUTLET_NAME(Type, member) #member,

// Stores a pointer to a member function without an object, so a table built from it belongs to the
// class; the controller is supplied when the table is bound.
#define MENU(name, member) \
    { name, &Tutorial::member }
// An observer entry has two method slots, and this fills the first and leaves the second null. The
// first is for handlers such as onCreateInfluence, which is called with notification data. The
// fields are positional, so their order must match ObserverBinding.
#define OBSERVE(name, member) \
    { name, &Tutorial::member, nullptr }
// Fills the second slot instead. Each entry of the table is made by one of these two macros, so
// exactly one slot is set.
#define OBSERVE_PLAIN(name, member) \
    { name, nullptr, &Tutorial::member }

// These menus are registered before any outlet of either group. Some names are shared constants
// and others plain text; a plain one such as "mainHousePressed" is not checked by the compiler, so
// it has to match the sender's spelling exactly.
const std::vector<Tutorial::MenuBinding>& Tutorial::firstMenuBindings() {
    static const std::vector<MenuBinding> bindings = {
        MENU(gc::Notifications::NextToolsPressed, nextToolsPressed),
        MENU(gc::Notifications::ProfilePressed, profilePressed),
        MENU(gc::Notifications::HeaderLayerUnloaded, headerLayerUnloaded),
        MENU(gc::Notifications::ProfileLayerUnloaded, profileLayerUnloaded),
        MENU(gc::Notifications::CoverPressed, coverPressed),
        MENU(gc::Notifications::CategoryPressed, categoryPressed),
        MENU("dressupCategoryPressed", dressupCategoryPressed),
        MENU(gc::Notifications::DressupItemPressed, dressupItemPressed),
        MENU(gc::Notifications::HomePressed, homePressed),
        MENU("mainHousePressed", mainHousePressed),
        MENU(gc::Notifications::NeedBarPressed, needBarPressed),
        MENU("moveToLocationPressed", moveToLocationPressed),
    };
    return bindings;
}

// Kept apart from the first table because these entries are registered last, after the second
// group of outlets.
const std::vector<Tutorial::MenuBinding>& Tutorial::lastMenuBindings() {
    static const std::vector<MenuBinding> bindings = {
        MENU(gc::Notifications::TutorialNextPressed, tutorialNextPressed),
        MENU(gc::Notifications::TutorialSkipPressed, tutorialSkipPressed),
        MENU("speakerOn", speakerOn),
        MENU("speakerOff", speakerOff),
    };
    return bindings;
}

// One method may serve several names: both tool touches reach handleToolTouch, and the four lamp
// and mobile notifications reach handleSleepingMode. Such a method has to tell the cases apart
// from what it receives or from the controller's state. xpCollected and onCreateInfluence are
// bound here too, which links the xp influence step to the same handlers as the rest of the app.
const std::vector<Tutorial::ObserverBinding>& Tutorial::observerBindings() {
    static const std::vector<ObserverBinding> bindings = {
        OBSERVE(gc::Notifications::ToolPressed, toolPressed),
        OBSERVE(gc::Notifications::ToolTouchBegan, handleToolTouch),
        OBSERVE(gc::Notifications::ToolTouchEnded, handleToolTouch),
        OBSERVE("tool.allvisited", onToolAllVisited),
        OBSERVE(gc::Notifications::ToolBackInPlace, onToolBackInPlace),
        OBSERVE_PLAIN(gc::Notifications::ToolReject, onToolRejected),
        OBSERVE(gc::Notifications::ToolVisit, onToolVisit),
        OBSERVE(gc::Notifications::NotifLampOn, handleSleepingMode),
        OBSERVE(gc::Notifications::NotifLampOff, handleSleepingMode),
        OBSERVE(gc::Notifications::NotifMobileOn, handleSleepingMode),
        OBSERVE(gc::Notifications::NotifMobileOff, handleSleepingMode),
        OBSERVE_PLAIN(gc::Notifications::MoveToNextStage, moveToNextStage),
        OBSERVE(gc::Notifications::CharacterNameEditingDidEnd, onCharacterNameEditingDidEnd),
        OBSERVE(gc::Notifications::CharacterNameEditingDidBegin, onCharacterNameEditingDidBegan),
        OBSERVE(gc::Notifications::XpInfluenceArived, xpCollected),
        OBSERVE(gc::Notifications::BackButtonReaction, onBackPressed),
        OBSERVE(gc::Notifications::CreateInfluence, onCreateInfluence),
        OBSERVE_PLAIN(gc::Notifications::BecomeVisible, onDressUpItemBecomeVisible),
        OBSERVE_PLAIN(gc::Notifications::ProfileDialogCloseStart, cleanupEditBoxes),
    };
    return bindings;
}

// Gives the names in registration order, first group and then second, without registering
// anything. An outlet added to either list shows up here by itself, but tutorial steps can reach
// it by name only if it is also in the node table that getNode reads.
const std::vector<std::string>& Tutorial::outletNames() {
    static const std::vector<std::string> names = {FROSK_FIRST_OUTLETS(FROSK_OUTLET_NAME)
                                                       FROSK_SECOND_OUTLETS(FROSK_OUTLET_NAME)};
    return names;
}

// Observers come last, so this group's outlets are already registered when the first notification
// can arrive. The second group's outlets are not, and a handler that uses one of them depends on
// bindSecondGroup having run.
void Tutorial::bindFirstGroup() {
    TutorialBindings<Tutorial>::bindMenus(*this, firstMenuBindings());
    // Expands to one addOutlet statement per entry, each with its own semicolon, so none follows
    // here. The member's spelling becomes the outlet name, which means that renaming a member also
    // renames its outlet.
    FROSK_FIRST_OUTLETS(FROSK_BIND_OUTLET)
    TutorialBindings<Tutorial>::observe(*this, observerBindings());
}

// To be called after bindFirstGroup to keep the order that outletNames gives. Outlets go before
// menus here, the reverse of the first group, so _tutorialSkip and its neighbours are registered
// before the next and skip handlers.
void Tutorial::bindSecondGroup() {
    FROSK_SECOND_OUTLETS(FROSK_BIND_OUTLET)
    TutorialBindings<Tutorial>::bindMenus(*this, lastMenuBindings());
}
