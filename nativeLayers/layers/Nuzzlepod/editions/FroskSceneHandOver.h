#pragma once

class GameCharacterInterface;

namespace engine {
class Scene;
}  // namespace engine

// How the Christmas tutorial hands over to the edition's pet scene: prepare builds the
// scene ahead (the rooms it enters meanwhile know the hand-over is under way, through the
// framework variable "closingTutorialFrosk"), moveTo makes it the running scene and ends
// the hand-over. The prepared scene is held until moveTo or destruction.
class FroskSceneHandOver {
public:
    FroskSceneHandOver() = default;
    ~FroskSceneHandOver();
    FroskSceneHandOver(const FroskSceneHandOver&) = delete;
    FroskSceneHandOver& operator=(const FroskSceneHandOver&) = delete;

    // False when the pet scene could not be built (its layout did not load).
    bool prepare(GameCharacterInterface& model, int firstLocationIndex);
    // False when nothing was prepared.
    bool moveTo();
    engine::Scene* getPreparedScene() const { return m_scene; }

private:
    engine::Scene* m_scene = nullptr;  // retained
};
