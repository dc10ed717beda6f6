#pragma once

#include <string>

#include "kzs/diagnostics/Alert.h"

// Names of the tool shelf's layout, stored order and notifications.
namespace Nuzzlepod {
namespace SliderNames {

constexpr const char* ToolId = "toolId";
constexpr const char* Location = "location";
constexpr const char* BlockByMoveLock = "BlockByMoveLock";
constexpr const char* IsTutorial = "isTutorial";
constexpr const char* OrderKey = "ToolSliderOrder";
constexpr const char* PlaceHolderMoveEnded = "PlaceHolderMoveEnded";

inline void assertion(int line, const char* expression) {
    KZS::qx_assert("nativeLayers/kzView/toolSliderController", line, expression);
}

}  // namespace SliderNames
}  // namespace Nuzzlepod
