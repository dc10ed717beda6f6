/*
 * Checks what survives on disk when the score objects are thrown away and rebuilt over the same
 * file. Changes go from Scores through ScoresInternal to the persistency, which stores them in
 * scores.plist; tests then restart, or open a second persistency, so that they read the file and
 * not values held in memory. Others damage the file or interrupt a save to check what the next
 * start makes of it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScoreTestDoubles.h"
#include "TempDocumentsTest.h"
#include "kzs/FileGameDataPersistency.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

// Scores over the file persistency; restart() throws both away and builds them again on the
// same documents folder, as a new run of the program does.
class FileGameDataPersistencyTest : public TempDocumentsTest {
protected:
    // The base class comes first because it prepares the temporary documents folder that restart()
    // reads and writes.
    void SetUp() override {
        TempDocumentsTest::SetUp();
        restart();
    }

    void restart() {
        // Scores is built on the storage and the storage on the persistency, so they are torn down
        // in the reverse of that order before the persistency is replaced.
        scores.reset();
        storage.reset();
        persistency = std::make_unique<KZS::FileGameDataPersistency>();
        storage = std::make_unique<KZS::ScoresInternal>(*persistency, clock);
        scores = std::make_unique<KZS::Scores>(*storage);
        // Registered on each restart, as a new run would do. The 100 is what Currency starts from
        // when nothing is stored; a stored value wins over it.
        storage->registerScore("Currency", 100, false, 100000, 0, false);
        storage->registerScore("Gift", 0, false, 86400, 0, false);
    }

    KZS::ScoreInterface& score(const std::string& id) { return *scores->getScore(id); }

    CountingClock clock;
    std::unique_ptr<KZS::FileGameDataPersistency> persistency;
    std::unique_ptr<KZS::ScoresInternal> storage;
    std::unique_ptr<KZS::Scores> scores;
};

TEST_F(FileGameDataPersistencyTest, ScoresAndSaveTimesSurviveARestart) {
    // Registering the scores in SetUp is enough to write the file, before any value changes.
    EXPECT_TRUE(exists(documentsPath("scores.plist")));
    clock.now = time_from_string("2014-02-03 04:05:06");
    // The clock is moved first, so this change carries the new time: 100 + 250 gives 350, saved at
    // 04:05:06.
    score("Currency").increaseValue(250);
    restart();
    EXPECT_EQ(score("Currency").getValue(), 350);
    EXPECT_EQ(score("Gift").getValue(), 0);
    ptime saved;
    ASSERT_TRUE(score("Currency").getSaveTime(saved));
    EXPECT_EQ(saved, time_from_string("2014-02-03 04:05:06"));
    ASSERT_TRUE(score("Gift").getSaveTime(saved));
    // Gift was last saved at its first registration, before the clock moved. Registering it again
    // after the restart did not stamp it with the new time.
    EXPECT_EQ(saved, time_from_string("2013-10-29 00:00:00"));
}

TEST_F(FileGameDataPersistencyTest, ResetScoreForgetsValueAndSaveTime) {
    score("Currency").setValue(5);
    // Called on the persistency itself and checked there, since that is the layer being tested.
    // Gift must still load, so the reset removes one score and not the whole table.
    persistency->resetScore("Currency");
    int value = 0;
    ptime time;
    EXPECT_FALSE(persistency->loadScore("Currency", value));
    EXPECT_FALSE(persistency->loadScoreSaveTime("Currency", time));
    EXPECT_TRUE(persistency->loadScore("Gift", value));
}

// Each kind of record is written twice under different names and one of the two is removed, so the
// test shows both that records persist and that a removal does.
TEST_F(FileGameDataPersistencyTest, RestockTimesAndMilestoneStateSurviveARestart) {
    const ptime restock = time_from_string("2013-11-01 12:00:00");
    persistency->saveRestockTime("Fridge", restock);
    persistency->saveRestockTime("Pantry", restock);
    persistency->deleteRestockTime("Pantry");
    persistency->saveMilestoneCompletion("feeding1");
    persistency->saveMilestoneRewarded("feeding1");
    persistency->saveMilestoneCompletion("bathing1");
    persistency->resetMilestone("bathing1");
    restart();

    ptime time;
    ASSERT_TRUE(persistency->loadRestockTime("Fridge", time));
    EXPECT_EQ(time, restock);
    EXPECT_FALSE(persistency->loadRestockTime("Pantry", time));
    // Both start false, so a true below can only have come from the file.
    bool completed = false, rewarded = false;
    persistency->loadMilestoneCompletion("feeding1", completed);
    persistency->loadMilestoneRewardStatus("feeding1", rewarded);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(rewarded);
    bool bathingCompleted = false;
    persistency->loadMilestoneCompletion("bathing1", bathingCompleted);
    EXPECT_FALSE(bathingCompleted);
}

TEST_F(FileGameDataPersistencyTest, InterruptedChangeLeavesThePreviousValueStored) {
    score("Currency").setValue(500);
    // The callback is asked at each step of a save, and a false answer breaks the save off there:
    // here with the new contents half written.
    KZS::PlistFileStore::setInterruptionForTesting([](KZS::PlistFileStore::SaveStep step) {
        return step != KZS::PlistFileStore::SaveStep::HalfWritten;
    });
    score("Currency").setValue(900);
    // Lifted before the restart, so that the new run's own saves are not broken off too.
    KZS::PlistFileStore::setInterruptionForTesting(nullptr);
    // Needed to see the stored value, as the running objects were already told 900.
    restart();
    EXPECT_EQ(score("Currency").getValue(), 500);
}

TEST_F(FileGameDataPersistencyTest, CorruptFileIsKeptAsideAndScoresStartAfresh) {
    score("Currency").setValue(500);
    // Cut off in the middle of a key, so the file cannot be parsed at all.
    writeFile(documentsPath("scores.plist"), "<plist><dict><key>Scores");
    restart();
    EXPECT_EQ(score("Currency").getValue(), 100);
    // The damaged bytes are kept unchanged under a numbered name, while Currency begins again from
    // its registered 100.
    EXPECT_EQ(readFile(documentsPath("scores.plist.corrupt-1")), "<plist><dict><key>Scores");
}

TEST_F(FileGameDataPersistencyTest, DeferredChangesReachTheFileOnceTheOutermostScopeEnds) {
    // Opens a separate persistency to see what is on disk rather than what the deferring one
    // holds. A missing score gives -1, which no step here stores.
    const auto storedCurrency = [] {
        KZS::FileGameDataPersistency reader;
        int value = 0;
        return reader.loadScore("Currency", value) ? value : -1;
    };
    {
        KZS::FileGameDataPersistency::DeferredWrites outer(*persistency);
        score("Currency").increaseValue(1);
        {
            KZS::FileGameDataPersistency::DeferredWrites inner(*persistency);
            score("Currency").increaseValue(1);
        }
        // Currency is already 102 in memory at this point, but the file still has the 100 written
        // at registration.
        EXPECT_EQ(storedCurrency(), 100) << "an inner scope's end writes nothing";
    }
    EXPECT_EQ(storedCurrency(), 102);
}

// A stored time that is no date the clock could give (a corrupt or hand-edited file) is
// taken as none, with its owner logged; the value beside it and the other times stay.
TEST_F(FileGameDataPersistencyTest, StoredTimesOutsideTheClocksDatesAreTakenAsNone) {
    // The second and third are dates the date library itself accepts, so it is not enough that a
    // text parses; the others are negative, overlong, not a date, or empty.
    const char* stored[] = {
        "-20140203T040506", "99991231T235959", "14000101T000000", "999999999999T000000", "soon", ""};
    for (const char* text : stored) {
        writeFile(documentsPath("scores.plist"),
                  std::string("<plist><dict><key>Scores</key><dict>"
                              "<key>Currency</key><dict><key>Value</key><integer>350</integer>"
                              "<key>SaveTime</key><string>") +
                      text +
                      "</string></dict>"
                      "<key>Gift</key><dict><key>Value</key><integer>60</integer>"
                      "<key>SaveTime</key><string>20140203T040506</string></dict></dict>"
                      "<key>RestockTimes</key><dict><key>Fridge</key><string>" +
                      text + "</string></dict></dict></plist>");
        // Cleared in each round, so the log line found at the end must come from this text and not
        // from an earlier one.
        KZS::DiagnosticsRecord::instance().clear();
        restart();
        EXPECT_EQ(score("Currency").getValue(), 350) << text;
        ptime time;
        EXPECT_FALSE(score("Currency").getSaveTime(time)) << text;
        EXPECT_FALSE(persistency->loadRestockTime("Fridge", time)) << text;
        // Gift's well-formed time sits in the same file, so one bad entry must not discard its
        // neighbours.
        ASSERT_TRUE(score("Gift").getSaveTime(time)) << text;
        EXPECT_EQ(time, time_from_string("2014-02-03 04:05:06")) << text;
        EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("\"Currency\"")) << text;
    }
}
