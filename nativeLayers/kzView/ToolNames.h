#pragma once
#include "app/GlobalConstants.h"

// Layout properties, events and notification names the care tools share.
namespace Nuzzlepod {
namespace ToolNames {

// Nodes tagged below this (collision boxes are -1000) are never targets, nor is anything under them.
constexpr int SkippedSubtreeTagBelow = -999;

constexpr const char* ToolId = "toolId";
constexpr const char* TargetId = "targetId";
constexpr const char* ToolTargetIds = "toolTargetIds";
constexpr const char* IsExclusiveDrag = "isExclusiveDrag";
constexpr const char* ExclusiveDragToolId = "exclusiveDragToolId";
constexpr const char* ToolButtonId = "toolButtonId";
constexpr const char* GroupMoveLock = "groupMoveLock";
constexpr const char* PlotId = "plotId";

constexpr const char* Idle = "idle";
constexpr const char* Enter = "enter";
constexpr const char* Exit = "exit";
constexpr const char* Visit = "visit";
constexpr const char* ToolPickedUp = "toolpickedup";
constexpr const char* ToolDropped = "tooldropped";
constexpr const char* AllVisited = "allvisited";

constexpr const char* LogAnalyticsEvent = GlobalConstants::Notifications::LogAnalyticsEvent;
constexpr const char* LogComplexAnalyticsEvent = GlobalConstants::Notifications::LogComplexAnalyticsEvent;
constexpr const char* PlotVisited = "plotVisited";
constexpr const char* MissingPropertyFor = "Missing Property for ";

}  // namespace ToolNames
}  // namespace Nuzzlepod
