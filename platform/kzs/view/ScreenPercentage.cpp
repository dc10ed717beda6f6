/*
 * Scales a percentage by the current window size: 50 of a width of 768 gives 384.
 */
#include "kzs/view/ScreenPercentage.h"

#include "engine/base/Director.h"

float xPercentageToPoint(float percentage) {
    return engine::Director::getInstance()->getWinSize().width * percentage / 100.0f;
}

float yPercentageToPoint(float percentage) {
    return engine::Director::getInstance()->getWinSize().height * percentage / 100.0f;
}
