#pragma once

// The mark of the Ondi pet scene's controller: its tool shelves keep locked and purchasable
// tools in place under their overlays, which no other scene does.
class NuzzlepodOndiSceneInterface {
public:
    virtual ~NuzzlepodOndiSceneInterface() = default;
};
