#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"

// The level-up helper asks whether the dialog waits while it handles the post: it then
// neither reports the level nor overwrites the dialog with the pet's own level and age.
void NuzzlepodOndiTutorialViewController::notifyStagedLevelUp(int level) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(level), "GameCharacterLevel");
    _stagedLevelUp = true;
    notify("LevelUp", payload);
    _stagedLevelUp = false;
}
