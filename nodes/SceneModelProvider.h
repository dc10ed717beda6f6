#pragma once

class GameCharacterInterface;

// What the node kit's timers and gift ask of the running game screen: its model. The
// game's scene controllers answer it (the base one with none, the pet scenes, the cover
// page and the tutorials with theirs); a screen that is not one has no model.
class SceneModelProvider {
public:
    // Tool nodes and the gift ask with true, the timers with false.
    virtual GameCharacterInterface* getGameCharacter(bool forTools) = 0;

protected:
    ~SceneModelProvider() = default;
};
