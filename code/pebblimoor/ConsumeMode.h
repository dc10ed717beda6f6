#pragma once

// How a consumed tool, a refilled need or a granted currency takes effect.
enum ConsumeMode {
    ConsumeDeferred = 0,                 // need effect and experience become pending influences
    ConsumeImmediate = 1,                // both applied at once
    ConsumeNeedImmediateXpDeferred = 2,  // need effect at once, experience pending
};
