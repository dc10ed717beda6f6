#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialBlink.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"

engine::FiniteTimeAction* TutorialBlink::fadeOutAndIn(int times) {
    const unsigned int rounds = static_cast<unsigned int>(blinkCount(times));
    return engine::Sequence::create(
        engine::FadeOut::create(0),
        engine::Repeat::create(
            engine::Sequence::create(engine::FadeIn::create(0.3f), engine::FadeOut::create(0.3f)), rounds),
        engine::FadeIn::create(0.3f));
}
