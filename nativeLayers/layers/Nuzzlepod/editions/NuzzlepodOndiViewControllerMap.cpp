/*
 * Zooms the home map out from the current room when it opens and into a room when one is pressed,
 * then starts the move there. On load the touch blocker goes up, the map jumps to the zoomed scale
 * and animates back to full view, and the blocker comes down by timer, or at once if there is
 * nothing to zoom. A press stores its node before zooming in; moveToLocationWithZoom later uses
 * that node for the move. Flat maps move during the press itself. Both directions take their
 * coordinates from mapPositions.
 */
#include <cstdio>
#include <set>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"

namespace gc = GlobalConstants;

namespace {

const char* const kOpenFrom = "onDialogOpenFrom";
// This is the notification name DialogUnloadFromLocation, posted by MapDialogZoomIn, with "on" in
// front. A home layer that has the property counts as zoomable, so the two spellings must change
// together.
const char* const kZoomProperty = "onDialogUnloadFromLocation";
constexpr float kZoomOutDelay = 0.5f;
constexpr float kZoomOutDuration = 0.5f;
// Counted from the start of the zoom-out. The scaling runs from 0.5 s to 1.0 s, so touches come
// back a quarter of a second before the map has settled.
constexpr float kZoomOutUnblock = 0.75f;
constexpr float kZoomInDuration = 1.0f;
constexpr float kEaseRate = 1.0f;

// The rooms of the bath wing share the bath's place on the map.
std::string mapRoom(const std::string& room) {
    static const std::set<std::string> bathWing = {"bathroom", "sink", "restroom", "sinkSmall", "diaper"};
    return bathWing.count(room) ? "bath" : room;
}

}  // namespace

// Held nodes are retained: the dialog's unload must not leave them dangling.
void NuzzlepodOndiViewController::setHomeDialogNode(engine::Node* node) {
    // Retain comes before release, so passing the node already held cannot drop its last
    // reference. Null just clears the field.
    if (node) node->retain();
    if (m_homeDialogNode) m_homeDialogNode->release();
    m_homeDialogNode = node;
}

void NuzzlepodOndiViewController::setMapZoomTarget(engine::Node* node) {
    if (node) node->retain();
    if (m_mapZoomTarget) m_mapZoomTarget->release();
    m_mapZoomTarget = node;
}

void NuzzlepodOndiViewController::homeLayerLoaded(engine::Node* node) {
    setHomeDialogNode(node);
    // Hidden only if the layer has a property for the current room, such as
    // onDialogOpenFromkitchen. showHomeDialog tests the same name before making the layer visible
    // again.
    if (node && hasDynamicProperty(node, kOpenFrom + getCurrentLocation())) node->setVisible(false);
    // Must come before MapDialogZoomOut, which lowers the blocker on each of its paths.
    notify(gc::Notifications::ActivateTouchBlocker);
    repositionMapIfNeeded();
    MapDialogZoomOut();
    checkForLocationBackgroundMusicChange();
    notifyPendingTutorials();
}

void NuzzlepodOndiViewController::showHomeDialog() {
    if (isHomeDialogOpen() && m_homeDialogNode &&
        hasDynamicProperty(m_homeDialogNode, kOpenFrom + getCurrentLocation())) {
        m_homeDialogNode->setVisible(true);
    }
}

bool NuzzlepodOndiViewController::hasMapZoomInProperty() {
    auto* home = dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(getView(), "name", "home"));
    return home && hasDynamicProperty(home, kZoomProperty);
}

engine::Node* NuzzlepodOndiViewController::homeScroll() {
    return dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(getView(), "name", "homeScroll"));
}

// Finds the room's overlay in the map's own coordinates by way of world space, since the overlay's
// position is relative to its parent. target is that point and scroll the offset that centres it:
// with a window 1000 wide and target.x 1500, scroll.x is 1000. Both are zero when the result is
// false.
bool NuzzlepodOndiViewController::mapPositions(const std::string& room, engine::Vec2& target,
                                               engine::Vec2& scroll) {
    target = scroll = engine::Vec2(0, 0);
    engine::Node* map = homeScroll();
    engine::Node* overlay = getLocationOverlay(room);
    if (!map || !overlay || !overlay->getParent()) return false;
    const engine::Vec2 world = overlay->getParent()->convertToWorldSpace(overlay->getPosition());
    target = map->convertToNodeSpace(world);
    const float width = engine::Director::getInstance()->getWinSize().width;
    scroll = engine::Vec2(target.x - 0.5f * width, target.y);
    return true;
}

// A zoomable map without its scrolling layer opens like a flat one.
void NuzzlepodOndiViewController::MapDialogZoomOut() {
    engine::Node* map = homeScroll();
    if (!hasMapZoomInProperty() || !map) {
        notify(gc::Notifications::DeactivateTouchBlocker);
        return;
    }
    const std::string room = mapRoom(getCurrentLocation());
    engine::Vec2 target, scroll;
    const bool placed = mapPositions(room, target, scroll);
    // The map slides left to show what lies further right, hence the minus: a scroll.x of 1000
    // puts it at -1000. Placing it before showHomeDialog keeps the layer from appearing at its old
    // position.
    if (isHomeDialogOpen()) map->setPosition(-scroll.x, 0);
    showHomeDialog();
    if (!placed) {
        notify(gc::Notifications::DeactivateTouchBlocker);
        return;
    }
    // Duration 0 applies the zoomed scale at once, giving the second call its starting point for
    // the animation back to 1.
    ScaleMapToLocation(map, kMapZoomScale, target, 0, 0);
    ScaleMapToLocation(map, 1.0f, target, kZoomOutDuration, kZoomOutDelay);
    callDeactivateMoveMapTouchBlocker(map, kZoomOutUnblock);
    engine::Node* overlay = getLocationOverlay(room);
    // The overlay cannot be null here, because mapPositions succeeded for the same room. The
    // property shifts the resting place sideways: scroll.x 1000 with an extra 150 slides the map
    // to -1150 while it scales.
    if (hasDynamicProperty(overlay, "zoomOutReposition")) {
        const int extra = dynamic_cast<CCBDynamicProperties*>(overlay)->getIntProperty("zoomOutReposition");
        MoveMapToLocation(map, engine::Vec2(scroll.x + extra, target.y), kZoomOutDuration, kZoomOutDelay);
    }
}

void NuzzlepodOndiViewController::MapDialogZoomIn(const std::string& room) {
    if (!isHomeDialogOpen() || !hasMapZoomInProperty()) return;
    engine::Node* map = homeScroll();
    engine::Vec2 target, scroll;
    if (!map || !mapPositions(room, target, scroll)) return;
    // Moving and scaling are separate actions that run side by side for one second. The room is
    // used as pressed, without the mapRoom step of the zoom-out.
    MoveMapToLocation(map, scroll, kZoomInDuration, 0);
    ScaleMapToLocation(map, kMapZoomScale, target, kZoomInDuration, 0);
    notify("DialogUnloadFromLocation");
}

void NuzzlepodOndiViewController::ScaleMapToLocation(engine::Node* node, float scale,
                                                     const engine::Vec2& point, float duration, float delay) {
    if (!node || !isHomeDialogOpen()) return;
    // The anchor is a fraction of the content size and acts as the pivot of the scaling: x 300 on
    // a map 1200 wide gives 0.25.
    const engine::Size& size = node->getContentSize();
    // A map of zero size keeps its anchor: no division by zero.
    if (size.width > 0 && size.height > 0)
        node->setAnchorPoint(engine::Vec2(point.x / size.width, point.y / size.height));
    // Keeps the position independent of the anchor, so a new pivot does not shift the map and
    // MoveMapToLocation can work with plain offsets.
    node->setIgnoreAnchorPointForPosition(true);
    if (duration > 0) {
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::EaseIn::create(engine::ScaleTo::create(duration, scale), kEaseRate)));
    } else {
        node->setScale(scale);
    }
}

// Uses only the x of the point and pins y at 0, so the map scrolls sideways only. With a zero
// duration the position is set at once and the delay is ignored.
void NuzzlepodOndiViewController::MoveMapToLocation(engine::Node* node, const engine::Vec2& point,
                                                    float duration, float delay) {
    if (!node || !isHomeDialogOpen()) return;
    const engine::Vec2 position(-point.x, 0);
    if (duration > 0) {
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::EaseIn::create(engine::MoveTo::create(duration, position), kEaseRate)));
    } else {
        node->setPosition(position);
    }
}

void NuzzlepodOndiViewController::callDeactivateMoveMapTouchBlocker(engine::Node* node, float delay) {
    if (!node) return;
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create(this, &NuzzlepodOndiViewController::deactivateMoveMapTouchBlocker)));
}

void NuzzlepodOndiViewController::deactivateMoveMapTouchBlocker() {
    notify(gc::Notifications::DeactivateTouchBlocker);
}

void NuzzlepodOndiViewController::moveToLocationPressed(engine::Node* node) {
    const std::string room = stringProperty(node, "location");
    setClosingDialog(KZLayer::getParentOfType<KZSubLayer>(node));
    if (hasDynamicProperty(node, "locationChangeSource")) {
        setLocationChangeSource(stringProperty(node, "locationChangeSource"));
    }
    // Stored before the zoom posts its notification, so a listener that calls
    // moveToLocationWithZoom finds this press's node and not an earlier one.
    setMapZoomTarget(node);
    MapDialogZoomIn(room);
    if (!hasMapZoomInProperty()) moveToLocationOnPress(node, false, "");
    logLocationClickedAnalytics(room);
}

void NuzzlepodOndiViewController::moveToLocationWithZoom() {
    if (m_mapZoomTarget) moveToLocationOnPress(m_mapZoomTarget, false, "");
}

void NuzzlepodOndiViewController::moveToLocationOnPress(engine::Node* node, bool fromNeedBar,
                                                        const std::string& room) {
    // A given room wins over the node's own location property; with neither, the call does
    // nothing.
    const std::string target = room.empty() ? stringProperty(node, "location") : room;
    if (target.empty()) return;
    if (target != "diaper" && !getLocationsHelper().locationExists(target)) {
        KZS::qx_alert_user("Location Not Found", target);
        return;
    }
    // Read before the move, so the check further down uses the state at the time of the press.
    const bool announcementsPending = areAnnouncementsPending();
    const bool started = moveToLocation(target, false, true, false);
    // A need-bar tool is released when the move did not start, so that it does not stay touched.
    if (!started && fromNeedBar) {
        if (auto* tool = dynamic_cast<KZTouchableToolInterface*>(node)) tool->untouch();
    }
    // An announcement's button that leads to its room counts as reading the news.
    if (announcementsPending && isMovingToLocationByAnnoncement(node)) {
        markAnnouncementDone(node);
        markAnnouncementsDone();
        notify(gc::Notifications::CloseAllDialogs);
    }
}

void NuzzlepodOndiViewController::CloseHomeDialogPressed(engine::Node*) {
    const std::string current = getCurrentLocation();
    if (current.empty()) return;
    const std::string need = getNeedFromLocation(current);
    // -1 marks a room without a need and keeps it apart from a need that stands at 0 percent.
    const int progress = need.empty() ? -1 : m_model.getNeedValueInPercents(need);
    // Comes before the analytics check, so the music is also handled when analytics is off.
    checkForLocationBackgroundMusic();
    if (!m_model.isDeltaDnaActive()) return;
    char progressText[16];
    std::snprintf(progressText, sizeof progressText, "%d", progress);
    // setString takes the value first and the key second. Note that roomName carries the need, not
    // the location.
    engine::Dictionary* event = engine::Dictionary::create();
    event->setString("roomEntered", "eventName");
    event->setString(need, "roomName");
    event->setString(progressText, "roomProgress");
    event->setString("X_map", "sceneEnteredSource");
    KZS::NotificationData data;
    data.dictionary = event;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LogComplexAnalyticsEvent,
                                                              data, nullptr);
}
