/*
 * Reacts to events from the base controller and the scene: timelines that end, nodes that enter
 * the stage, a header that unloads and the periodic update of special nodes. The end of a room's
 * leave timeline leads to onRoomLeft, which unloads that room's layers and closes the location
 * change; other endings drive the side panel, the diaper timer and the tray. Tools entering the
 * stage get overlays and are registered as buttons. The tray flag is shared by all controllers in
 * the process, while the other state belongs to the controller.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/kzView/TrayController.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperUtilsText.h"
#include "nodes/KZNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

constexpr float kDiaperDoneInterval = 1.0f;

// The tray controller always sees an enter before an exit, for the whole process.
bool trayEntered = false;

// A node without properties, a missing property and a false value all give false, so callers can
// ask about optional flags directly.
bool boolProperty(engine::Node* node, const std::string& name) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties && properties->hasProperty(name) && properties->getBoolProperty(name);
}

}  // namespace

bool NuzzlepodOndiViewController::isTrayEntered() { return trayEntered; }

engine::Node* NuzzlepodOndiViewController::getOndiOutlet(const std::string& name) const {
    // Matched by index with ondiOutletNames(), so an outlet added or moved here needs the same
    // change there. The index is not checked against this array, which must hold at least as many
    // entries as there are names.
    engine::Node* const nodes[] = {
        _help,
        _bottle,
        _wipe,
        _wipebg,
        _diaperPhase1,
        _diaper,
        _dirtyDiaper,
        _dirtyDiaperParticles,
        _categories,
        _mouthNode,
        _inAppButton,
        _hairNode,
        _hairBack,
        _showerCap,
        _barberCape,
        _dressupShirts,
        _tutorialSkip,
        _platePlaceholder,
        _consumablePlaceholder,
        _appleTestSpecialOffers,
        _healthInfluence,
        _hungerInfluence,
        _hygineInfluence,
        _loveInfluence,
        _funInfluence,
        _energyInfluence,
        _toolSlider.get(),
    };
    const std::vector<std::string>& names = ondiOutletNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return nodes[i];
    }
    // Null stands for an unknown name as well as for a known outlet that is not set at the moment.
    return nullptr;
}

// Timeline ends

void NuzzlepodOndiViewController::animationDidComplete(const std::string& name) {
    qxLog(kLogTrace, "QX", "%s %s", "animationDidComplete", name.c_str());
    NuzzlepodViewController::animationDidComplete(name);
    // Some branches below compare this mapped notification and others the raw timeline name; the
    // two are not interchangeable.
    const std::string notification = notificationForAnimation(name);
    if (notification == gc::Timelines::MarketDialogClose) {
        m_marketLaunching = false;
        setMarketReady(true);
    }
    if (notification == gc::CompletionNames::TakePhotoFlash) {
        takePhotoDidFinish();
        return;
    }
    if (notification == gc::Notifications::PlaygroundTutorialMiniGame) cleanTouchBlocker(0);
    // The panel has to be off screen before its content changes. A panel exit with neither a
    // reload nor a category waiting falls through and does nothing here.
    if ((m_reloadSidePanel || !m_pendingCategory.empty()) && name == "leftPanelExit") {
        if (m_reloadSidePanel) {
            if (_sidePanel) tryUnloadLayer(_sidePanel, getCurrentLocation());
            // The preview is dropped together with the old panel and before the new one is loaded.
            setDressupPreviewNode(nullptr);
            m_reloadSidePanel = false;
            loadSidePanel();
        }
        showCategoryPanel(m_pendingCategory);
        return;
    }
    // Both endings are needed: the timeline name must end in "Leave" and its notification in
    // ".exit". A notification of "kitchen.exit" passes "kitchen" to onRoomLeft.
    if (HelperUtils::endsWith(notification, ".exit") && HelperUtils::endsWith(name, "Leave")) {
        onRoomLeft(notification.substr(0, notification.size() - std::string(".exit").size()));
        return;
    }
    if (name == "diaperDone") {
        // A second end of the timeline keeps the one retry timer running.
        auto done = &NuzzlepodOndiViewController::diaperDone;
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        if (!scheduler->isScheduled(done, this)) scheduler->schedule(done, this, kDiaperDoneInterval, false);
    } else if (name == "trayEnter") {
        trayEntered = true;
        Nuzzlepod::TrayController::instance()->handleMessage("entered");
    } else if (name == "trayExit" || name == "trayExitWithTarget") {
        // An exit without a recorded enter first sends the missing "entered", which keeps the
        // pairing promised at trayEntered.
        if (!trayEntered) Nuzzlepod::TrayController::instance()->handleMessage("entered");
        trayEntered = false;
        Nuzzlepod::TrayController::instance()->handleMessage("exited");
    }
}

// The left room's leave timeline has ended: its layers go and the room change ends. The
// room left is the one named by the timeline's notification (the helper's previous room is
// cleared by then).
void NuzzlepodOndiViewController::onRoomLeft(const std::string& room) {
    // The background decides: if it has no layer of this room to unload, the rest is skipped and
    // the location change is not ended here.
    if (!_background || !tryUnloadLayer(_background, room)) return;
    for (engine::Node* parent : {_foreground, _tools, _sidePanel}) {
        if (parent) tryUnloadLayer(parent, room);
    }
    if (_sidePanel) tryUnloadLayer(_sidePanel, "genericSidePanel");
    if (_help) tryUnloadLayer(_help, room);
    setDressupPreviewNode(nullptr);
    // These outlets are cleared along with the kitchen's layers, so getOndiOutlet returns null for
    // them afterwards.
    if (room == "kitchen") {
        _bottle = nullptr;
        _wipe = nullptr;
        _wipebg = nullptr;
    }
    m_currentCategory.clear();
    // finishLocationChange left the change open because this name was set; from here on no room is
    // waiting to leave.
    m_leavingRoom.clear();
    // Sent before the changing flag is cleared; setLocationChanging(false) follows it.
    notify(gc::Notifications::LocationChangeEnded);
    setLocationChanging(false);
    // Leaving the celebration ends the change as usual but does not post LocationChanged.
    if (room != "celebrate")
        KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LocationChanged,
                                                                  nullptr);
}

// Nodes entering the stage: need bars go to the pet scene; a tool gets its overlays refreshed
// and is registered when it shows one.
void NuzzlepodOndiViewController::notifyNodeEnterTransitionDidFinish(engine::Node* node) {
    if (!node) return;
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
    if (!tool) {
        NuzzlepodViewController::notifyNodeEnterTransitionDidFinish(node);  // need bars
        return;
    }
    // Nodes marked "skip" get neither overlays nor registration nor a price label.
    if (boolProperty(node, "skip")) return;
    // A mini-game button is keyed by its game id, which takes precedence over the tool id.
    const std::string key =
        hasDynamicProperty(node, "miniGameId") ? stringProperty(node, "miniGameId") : tool->getToolId();
    const OverlayMaskType type = boolProperty(node, "isCategory") ? OVERLAY_TYPE_CATEGORY : OVERLAY_TYPE_TOOL;
    // The first node registered under a key keeps it; a later one with the same key gets its
    // overlays updated but does not replace it.
    if (updateOverlays(node, key, type) && !getRegisteredButton(key)) registerButton(key, node);
    if (hasDynamicProperty(node, "productId")) {
        // Price labels are for products in the market layer; the same product node elsewhere gets
        // none.
        KZSubLayer* layer = KZLayer::getParentOfType<KZSubLayer>(node);
        if (layer && stringProperty(layer, "name") == "market") m_inAppHelper.addPriceLabelToButton(node);
    }
}

void NuzzlepodOndiViewController::headerLayerUnloaded(engine::Node* node) {
    NuzzlepodViewController::headerLayerUnloaded(node);
    // Iterates over the addresses of the members, so the assignment clears the outlets themselves
    // and not copies of the pointers.
    for (KZSprite** sprite : {&_healthInfluence, &_hungerInfluence, &_hygineInfluence, &_loveInfluence,
                              &_funInfluence, &_energyInfluence}) {
        *sprite = nullptr;
    }
}

// Special nodes

void NuzzlepodOndiViewController::updateSpecialNodes() {
    // During a room change or a mini-game the whole update is skipped, so a waiting celebration
    // move also waits.
    if (isLocationChanging() || m_gamesManager.isMiniGameRunning()) return;
    updateWipeAndBottle();
    updateGiftNode();
    updateDiaperNode();
    if (m_model.isInSleepingMode()) updateSkipSleepLabels(false);
    // The flag stays set when the move does not start, so a later update tries again.
    if (m_movingToCelebrate) moveToCelebrateLocation();
    loadGardenWarnings();
}

void NuzzlepodOndiViewController::loadGardenWarnings() {
    const std::string garden = "garden";
    // No warning in the garden itself, nor while the garden is still recorded as the room being
    // left.
    if (getCurrentLocation() == garden || getLocationsHelper().getPreviousLocation() == garden) return;
    if (shouldPreventBabyWants(true)) return;
    // Ready plots take precedence over decaying ones when both apply.
    const char* warning = m_plotsHelper.shouldNotifyReady()   ? "readyWant"
                          : m_plotsHelper.shouldNotifyDecay() ? "decayWant"
                                                              : nullptr;
    if (!warning) return;
    // The current wants layer goes first, then the garden want is launched, and the notification
    // follows once it has been requested.
    unloadWantsLayer();
    m_babyWantsHelper.launchBabyWants(true, true, garden);
    notify(warning);
}

bool NuzzlepodOndiViewController::tryLoadSpritesheet(const std::string& name) {
    if (!m_useSpritesheets) return false;
    // An empty path means the sheet was not found, and the caller gets false just as when
    // spritesheets are switched off. True means the file was handed to the frame cache.
    const std::string path = KZS::CMService::lookForFile("ccb/ccbResources/spritesheets/" + name);
    if (path.empty()) return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
    return true;
}
