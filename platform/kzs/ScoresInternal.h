#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kzs/Score.h"

namespace KZS {

class Clock;
class GameDataPersistencyInterface;

// The framework's score storage: the scores the game data defines, by id, all kept in one
// persistency and stamped by one clock. A score object lives as long as the storage, also
// across clear(), so references handed out earlier stay valid; registering the id again
// brings it back.
class ScoresInternal {
public:
    ScoresInternal(GameDataPersistencyInterface& persistency, const Clock& clock);
    ScoresInternal(const ScoresInternal&) = delete;
    ScoresInternal& operator=(const ScoresInternal&) = delete;

    // Defines a score and loads its stored value (one persistency look-up). `synchronised`
    // marks a score of the player's cloud copy; this storage keeps every score on the device,
    // so it changes nothing here. A score registered with `keepOnReset` survives resetAll().
    void registerScore(const std::string& id, int initialValue, bool synchronised, int maxValue, int minValue,
                       bool keepOnReset);

    Score* find(const std::string& id);  // null when no score of that id is registered
    bool exists(const std::string& id) const;
    // Every score back to its initial value, except those kept on reset.
    void resetAll();
    // Forgets every registration.
    void clear();

    // Told after every change of a score's value.
    void setChangeListener(Score::ChangeListener listener);

private:
    struct Entry {
        std::unique_ptr<Score> score;
        bool registered;
    };

    GameDataPersistencyInterface& m_persistency;
    const Clock& m_clock;
    std::map<std::string, Entry> m_scores;
    Score::ChangeListener m_changeListener;
};

}  // namespace KZS
