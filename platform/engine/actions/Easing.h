#pragma once

namespace engine {

// Shapes of eased progress. Rate curves take a rate, elastic curves a period (0 for the
// usual one); the others ignore the parameter.
enum class EaseCurve {
    Linear,
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// The eased progress for a progress from 0 to 1; 0 and 1 map to themselves.
float ease(EaseCurve curve, float progress, float parameter);

}  // namespace engine
