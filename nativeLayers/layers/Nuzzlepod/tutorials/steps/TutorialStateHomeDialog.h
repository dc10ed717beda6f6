#pragma once

#include <string>
#include <utility>

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// A room chosen on the home map: the map cannot be closed, and a moment later (a quarter
// second for a direct transition, else a second) the tutorial goes on in the target room,
// or, for the step that ends the tutorial, hands over to the pet scene at entry mode 1.
class TutorialStateHomeDialog : public ITutorialState {
public:
    // The pet scene's entry mode when the map ends the tutorial.
    static constexpr int kEndEntryMode = 1;

    TutorialStateHomeDialog(engine::Node* view, std::string targetLocation, bool endsTutorial)
        : endsTutorial(endsTutorial), view(view), targetLocation(std::move(targetLocation)) {}

    void onEnter() override;
    void onTick() override;

private:
    void finish();

    bool done = false;
    bool directTransition = false;
    bool endsTutorial;
    engine::Node* view;  // not owned
    std::string targetLocation;
};
