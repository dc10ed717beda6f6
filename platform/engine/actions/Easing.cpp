/*
 * Maps progress to eased progress with pure functions that share no state. The entry point returns
 * the two ends untouched, then picks a helper by curve. Back and elastic curves leave the range 0
 * to 1 on the way, so whatever receives the result must cope with that.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine {

namespace {
const float kPi = static_cast<float>(M_PI);
const float kBackOvershoot = 1.70158f;

float rateIn(float t, float rate) { return std::pow(t, rate); }
float rateOut(float t, float rate) { return std::pow(t, 1 / rate); }

// With rate 2, 0.25 gives 0.125 and 0.75 gives 0.875: the second half mirrors the first.
float rateInOut(float t, float rate) {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
}

float backIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The mirror image, 1 - backIn(1 - t), so 0.5 gives about 1.088.
float backOut(float t, float overshoot) {
    t -= 1;
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}

float backInOut(float t) {
    // Each half is scaled by a half, which shrinks its swing too; the overshoot used here is
    // larger, about 2.595.
    const float overshoot = kBackOvershoot * 1.525f;
    t *= 2;
    return t < 1 ? backIn(t, overshoot) / 2 : 0.5f * backOut(t - 1, overshoot) + 0.5f;
}

// The quarter period shift makes the wave -1 at t = 0, which is what brings elasticOut to 0 at its
// start and elasticIn to 1 at its end.
float elasticWave(float t, float period) { return std::sin((t - period / 4) * kPi * 2 / period); }

float elasticIn(float t, float period) {
    t -= 1;
    return -std::pow(2.0f, 10 * t) * elasticWave(t, period);
}

float elasticOut(float t, float period) { return std::pow(2.0f, -10 * t) * elasticWave(t, period) + 1; }

float elasticInOut(float t, float period) {
    // Now from -1 to 1; both branches give 0.5 at 0, so the halves meet.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * elasticWave(t, period);
    return std::pow(2.0f, -10 * t) * elasticWave(t, period) * 0.5f + 1;
}

// Four parabolas of the same steepness. As 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1/2.75; the others dip to 0.75, 0.9375 and 0.984375 and return to 1. For example, 0.5 falls in
// the second and gives 0.765625.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float bounceIn(float t) { return 1 - bounceOut(1 - t); }

float bounceInOut(float t) { return t < 0.5f ? bounceIn(t * 2) * 0.5f : bounceOut(t * 2 - 1) * 0.5f + 0.5f; }

// A zero or negative period is replaced, which also keeps elasticWave from dividing by zero.
float periodOr(float period, float usual) { return period > 0 ? period : usual; }
}  // namespace

float ease(EaseCurve curve, float t, float parameter) {
    // Makes the ends exact: elasticIn, for one, does not come to exactly 0 at t = 0.
    if (t == 0 || t == 1) return t;
    switch (curve) {
        case EaseCurve::Linear:
            return t;
        case EaseCurve::In:
            return rateIn(t, parameter);
        case EaseCurve::Out:
            return rateOut(t, parameter);
        case EaseCurve::InOut:
            return rateInOut(t, parameter);
        case EaseCurve::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case EaseCurve::SineOut:
            return std::sin(t * kPi / 2);
        case EaseCurve::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case EaseCurve::BackIn:
            return backIn(t, kBackOvershoot);
        case EaseCurve::BackOut:
            return backOut(t, kBackOvershoot);
        case EaseCurve::BackInOut:
            return backInOut(t);
        case EaseCurve::ElasticIn:
            return elasticIn(t, periodOr(parameter, 0.3f));
        case EaseCurve::ElasticOut:
            return elasticOut(t, periodOr(parameter, 0.3f));
        case EaseCurve::ElasticInOut:
            return elasticInOut(t, periodOr(parameter, 0.3f * 1.5f));
        case EaseCurve::BounceIn:
            return bounceIn(t);
        case EaseCurve::BounceOut:
            return bounceOut(t);
        case EaseCurve::BounceInOut:
            return bounceInOut(t);
    }
    // Reached only by a value outside the enum, which then acts as linear.
    return t;
}

}  // namespace engine
