#pragma once

#include "kzs/ScoresInterface.h"

namespace KZS {

class ScoresInternal;

// The score collection handed to the game: looks scores up in a score storage.
class Scores : public ScoresInterface {
public:
    explicit Scores(ScoresInternal& storage);

    ScoreInterface* getScore(const std::string& id) override;
    bool scoreExists(const std::string& id) const override;
    void resetAllScores() override;

private:
    ScoresInternal& m_storage;
};

}  // namespace KZS
