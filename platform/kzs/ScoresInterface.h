#pragma once

#include <string>

namespace KZS {

class ScoreInterface;

// The collection of named scores the game data defines.
class ScoresInterface {
public:
    virtual ~ScoresInterface() {}
    // The score of that id; null (and a framework assertion) when there is none.
    virtual ScoreInterface* getScore(const std::string& id) = 0;
    virtual bool scoreExists(const std::string& id) const = 0;
    virtual void resetAllScores() = 0;
};

}  // namespace KZS
