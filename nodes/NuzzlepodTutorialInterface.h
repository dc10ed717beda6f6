#pragma once

// The mark of the tutorial scene controllers: nodes and tools test the running controller
// for it to tell a tutorial from the other scenes.
class NuzzlepodTutorialInterface {
public:
    virtual ~NuzzlepodTutorialInterface() = default;
};
