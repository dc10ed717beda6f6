/*
 * Keeps scores in a map by id, where a registered flag, not the presence of an entry, decides
 * whether look-ups and resets see a score. Clearing lowers the flags and registering raises them
 * again, so one Score object serves an id throughout. Changes of the scores reach a single
 * listener held here.
 */
#include "kzs/ScoresInternal.h"

namespace KZS {

ScoresInternal::ScoresInternal(GameDataPersistencyInterface& persistency, const Clock& clock)
    : m_persistency(persistency), m_clock(clock) {}

void ScoresInternal::registerScore(const std::string& id, int initialValue, bool /*synchronised*/,
                                   int maxValue, int minValue, bool keepOnReset) {
    const Score::Definition definition{initialValue, maxValue, minValue, keepOnReset};
    // A new id gets an entry with a null score here, which is how the test below tells a first
    // registration from a repeated one.
    Entry& entry = m_scores[id];
    if (entry.score) {
        entry.score->redefine(definition);
    } else {
        entry.score =
            std::make_unique<Score>(id, definition, m_persistency, m_clock, [this](const Score& score) {
                // The listener is looked up at the time of the change, so one set later also hears
                // scores registered before it.
                if (m_changeListener) m_changeListener(score);
            });
    }
    entry.registered = true;
    entry.score->load();
}

Score* ScoresInternal::find(const std::string& id) {
    auto found = m_scores.find(id);
    return found != m_scores.end() && found->second.registered ? found->second.score.get() : nullptr;
}

bool ScoresInternal::exists(const std::string& id) const {
    auto found = m_scores.find(id);
    return found != m_scores.end() && found->second.registered;
}

void ScoresInternal::resetAll() {
    for (auto& [id, entry] : m_scores)
        if (entry.registered && !entry.score->keepsOnReset()) entry.score->reset();
}

void ScoresInternal::clear() {
    for (auto& [id, entry] : m_scores) entry.registered = false;
}

void ScoresInternal::setChangeListener(Score::ChangeListener listener) {
    m_changeListener = std::move(listener);
}

}  // namespace KZS
