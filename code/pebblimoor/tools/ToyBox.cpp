/*
 * Keeps the toys by id and forwards each question to the toy concerned, answering with a neutral
 * value (false, 0 or an empty string) when the id is unknown. Plays are recorded in a streak
 * shared by the whole box, and a toy's influence on a need passes through that streak before it is
 * returned. The same question can therefore get a different answer after further plays.
 */
#include "code/pebblimoor/tools/ToyBox.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/tools/Toy.h"
#include "kzs/ScoresInterface.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

// The callbacks are held by reference and must outlive the box.
ToyBox::ToyBox(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {}

void ToyBox::init() { m_toys.clear(); }

// Stops at the first toy that fails and keeps those already stored. Nothing is cleared here, so
// call init() first when the box must hold only the new toys.
bool ToyBox::build(qxzorb::QXDictionary* toys, KZS::ScoresInterface& scores) {
    if (!ConfigurationSection::hasEntries(toys)) return false;
    for (const std::string& toyId : toys->keys()) {
        qxzorb::QXDictionary* toyDict =
            ConfigurationSection::entry(toys, toyId, "Toys Configuration Error", "toy");
        KZS::ScoreInterface* wonScore = toyDict ? scores.getScore(toyId) : nullptr;
        if (!wonScore) return false;
        auto toy = std::make_shared<Toy>(toyId, *wonScore);
        if (!toy->build(toyDict)) return false;
        // Stored only after a successful build, so a half-read toy never enters the box.
        m_toys[toyId] = toy;
    }
    return true;
}

// The box keeps ownership: the pointer is good until init() or a rebuild of the same id drops the
// toy. The null answer serves callers when execution continues past the assertion.
Toy* ToyBox::findToy(const std::string& toyId) const {
    auto itr = m_toys.find(toyId);
    QX_ASSERT(itr != m_toys.end());
    return itr == m_toys.end() ? nullptr : itr->second.get();
}

bool ToyBox::isToyWon(const std::string& toyId) const {
    const Toy* toy = findToy(toyId);
    return toy && toy->isWon();
}

void ToyBox::winToy(const std::string& toyId) {
    if (Toy* toy = findToy(toyId)) toy->win();
}

float ToyBox::getToyRotateAccordingToX(const std::string& toyId) const {
    const Toy* toy = findToy(toyId);
    return toy ? toy->getRotateAccordingToX() : 0.0f;
}

bool ToyBox::isToyCatchable(const std::string& toyId) const {
    const Toy* toy = findToy(toyId);
    return toy && toy->isCatchable();
}

std::string ToyBox::getToyPhysicsFile(const std::string& toyId) const {
    const Toy* toy = findToy(toyId);
    return toy ? toy->getPhysicsFile() : std::string();
}

std::string ToyBox::getToyParticles(const std::string& toyId) const {
    const Toy* toy = findToy(toyId);
    return toy ? toy->getParticles() : std::string();
}

std::string ToyBox::getToySound(const std::string& toyId, const std::string& event) const {
    const Toy* toy = findToy(toyId);
    return toy ? toy->getSound(event) : std::string();
}

int ToyBox::getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId,
                                  const std::string& interaction, int count) const {
    const Toy* toy = findToy(toyId);
    if (!toy) return 0;
    // The toy has already cut its influence to a whole number, so that fraction is lost before the
    // reduction. The streak isn't told which toy is asked about.
    return m_streak.reduce(toy->getInfluenceOnNeed(needId, interaction, count), m_callbacks);
}

// The map is walked in id order, so if "ball" and "rope" share a level, "ball" is returned. No
// match gives an empty string.
std::string ToyBox::getToyIdWonAtThisLevel(int level) const {
    for (const auto& entry : m_toys) {
        if (entry.second->getWonAtLevel() == level) return entry.first;
    }
    return std::string();
}

bool ToyBox::playToy(const std::string& toyId) {
    m_streak.record(toyId);
    return true;
}

float ToyBox::getInfluenceReductionRate() const { return m_streak.rate(m_callbacks); }
