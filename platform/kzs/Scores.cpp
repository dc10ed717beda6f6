/*
 * Forwards look-ups and resets to the score storage, adding an error log line and an assertion
 * when the id asked for is unknown.
 */
#include "kzs/Scores.h"

#include "kzs/ScoresInternal.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"

namespace KZS {

Scores::Scores(ScoresInternal& storage) : m_storage(storage) {}

ScoreInterface* Scores::getScore(const std::string& id) {
    Score* score = m_storage.find(id);
    if (!score) qxLog(kLogError, "KZS", "No score named \"%s\"", id.c_str());
    // The assertion does not abort, so an unknown id still reaches the return and gives null.
    QX_ASSERT(score);
    return score;
}

bool Scores::scoreExists(const std::string& id) const { return m_storage.exists(id); }

void Scores::resetAllScores() { m_storage.resetAll(); }

}  // namespace KZS
