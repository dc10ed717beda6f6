#pragma once

#include "app/GlobalConstants.h"

// The layout property names, event names and payload keys of the node kit's behaviours.
namespace NodeKitNames {

// Layout properties.
inline constexpr const char* ToolId = GlobalConstants::LayoutProperties::ToolId;
inline constexpr char Id[] = "id";
inline constexpr char IsCategory[] = "isCategory";
inline constexpr char IsTouchEnabled[] = "isTouchEnabled";
inline constexpr char TouchBeganNotification[] = "touchBeganNotification";
inline constexpr char TouchEndedNotification[] = "touchEndedNotification";
inline constexpr char ListenNotification[] = "listenNotification";
inline constexpr char IsToolListener[] = "isToolListener";
inline constexpr char CollisionRadius[] = "collisionRadius";
inline constexpr char CollisionAnchorX[] = "collisionAnchorX";
inline constexpr char CollisionAnchorY[] = "collisionAnchorY";
inline constexpr char MenuHandler[] = "menuHandler";
inline constexpr char ExecutionDelay[] = "executionDelay";
inline constexpr char MinimalPressInterval[] = "minimalPressInterval";
inline constexpr char IsRecentlyPressed[] = "isRecentlyPressed";
inline constexpr char AutoHide[] = "autoHide";
inline constexpr char RubbingDistance[] = "rubbingDistance";

// Payload keys of every notification a touchable node posts (with ToolId).
inline constexpr char NotificationId[] = "notificationId";
inline constexpr char ToolObj[] = "toolObj";

// Parts of the fan-out names: id + "." + event, "tool." + event, "self." + event, and
// id + "." + event + ".specific", event + ".specific".
inline constexpr char ToolPrefix[] = "tool.";
inline constexpr char SelfPrefix[] = "self.";
inline constexpr char SpecificSuffix[] = ".specific";
// A button with id X runs the controller's handler named X + "Pressed".
inline constexpr char HandlerSuffix[] = "Pressed";

// Events.
inline constexpr char Pressed[] = "pressed";
inline constexpr char Rubbed[] = "rubbed";
inline constexpr char RvFinished[] = "rvFinished";
inline constexpr char RvFinishedDelayed[] = "rvFinishedDelayed";
inline constexpr char RvCanceled[] = "rvCanceled";
inline constexpr char RvClosed[] = "rvClosed";
inline constexpr char RvAvailable[] = "rvAvailable";
inline constexpr char RvUnavailable[] = "rvUnavailable";

// The rewarded-ads flow, each with the payload {"toolObj": button}.
inline constexpr char RewardedAdRegisterClient[] = "rewardedAdRegisterClient";
inline constexpr char RewardedAdUnregisterClient[] = "rewardedAdUnregisterClient";
inline constexpr char RewardedAdShowExplicit[] = "rewardedAdShowExplicit";

// The user alert of a layout entry without a property its node needs.
inline constexpr char MissingPropertyTitle[] = "Missing Property";

}  // namespace NodeKitNames
