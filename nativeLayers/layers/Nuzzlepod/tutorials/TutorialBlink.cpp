/*
 * Builds the blink as one finite action and runs a fresh one on each node of a tree, so parent and
 * children blink in step.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialBlink.h"

#include <vector>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"

engine::FiniteTimeAction* TutorialBlink::fadeOutAndIn(int times) {
    const unsigned int rounds = static_cast<unsigned int>(blinkCount(times));
    // For two rounds this lasts 0 + 2 x 0.6 + 0.3 = 1.5 s.
    return engine::Sequence::create(
        engine::FadeOut::create(0),
        engine::Repeat::create(
            engine::Sequence::create(engine::FadeIn::create(0.3f), engine::FadeOut::create(0.3f)), rounds),
        engine::FadeIn::create(0.3f));
}

void TutorialBlink::blinkTree(engine::Node* node, int times) {
    if (!node) return;
    node->runAction(fadeOutAndIn(times));
    // Iterates over a copy, so changes to the child list cannot invalidate the loop.
    for (engine::Node* child : std::vector<engine::Node*>(node->getChildren())) blinkTree(child, times);
}
