#pragma once

#include <gmock/gmock.h>

#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyStub.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"

namespace qxzorb {
class QXDictionary;
}

namespace CatalogueFixtures {

// The dictionary of a property-list document whose root dictionary holds `rootEntries`
// (key and value elements); autoreleased.
qxzorb::QXDictionary* plistDictionary(const std::string& rootEntries);

// True when an alert with this title and a text containing `fragment` was raised.
bool alerted(const std::string& title, const std::string& fragment);

// A score storage that keeps nothing on disk, on a clock standing still, with the
// character the managers call back.
class ScoredCatalogue : public ::testing::Test {
protected:
    ScoredCatalogue();

    int scoreValue(const std::string& id);

    ::testing::NiceMock<KZS::Moclock> clock;
    ::testing::NiceMock<GameCharacterMock> character;
    KZS::GameDataPersistencyStub persistency;
    KZS::ScoresInternal storage;
    KZS::Scores scores;
};

}  // namespace CatalogueFixtures
