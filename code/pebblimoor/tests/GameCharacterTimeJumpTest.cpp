#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <memory>
#include <string>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

namespace {

using boost::posix_time::ptime;
using boost::posix_time::seconds;

const long long kDay = 86400;
const long long kYear = 365 * kDay;

class GameCharacterTimeJump : public ModelTestEnvironment {
protected:
    void SetUp() override {
        ModelTestEnvironment::SetUp();
        m_character = std::make_unique<GameCharacter>();
        ASSERT_TRUE(m_character->build(sampleConfiguration()));
        m_character->applicationDidFinishLaunching();
        advance(100);
        m_character->increaseCurrency(20, "Coins");
    }

    GameCharacter& character() { return *m_character; }

    void expectSanePet(const std::string& context) {
        for (const std::string& need : character().getNeedsList()) {
            EXPECT_GE(character().getNeedValueInPercents(need), 0) << context << " " << need;
            EXPECT_LE(character().getNeedValueInPercents(need), 100) << context << " " << need;
        }
        EXPECT_EQ(character().getCurrencyAmount("Coins"), 520) << context;
        EXPECT_GE(character().getTotalPlayTime(), 100) << context;
    }

private:
    std::unique_ptr<GameCharacter> m_character;
};

struct Away {
    const char* name;
    long long seconds;
};

// Whatever the clock does while the game is away (a long absence, a clock set far ahead or
// back), the catch-up neither throws nor loses the pet's data.
TEST_F(GameCharacterTimeJump, CatchUpAfterAnyAbsenceKeepsThePet) {
    const Away absences[] = {{"nothing", 0},
                             {"a day", kDay},
                             {"a year", kYear},
                             {"a century", 100 * kYear},
                             {"far ahead", 1000000000000LL},
                             {"far back", -1000000000000LL},
                             {"back before 1970", -45 * kYear}};
    const ptime start = KZS::SystemTime::universalTime();
    for (const Away& away : absences) {
        KZS::SystemTime::set(start);
        character().applicationWillEnterForeground();
        ASSERT_NO_THROW({
            character().applicationDidEnterBackground();
            KZS::SystemTime::advance(seconds(away.seconds));
            character().applicationWillEnterForeground();
            expectSanePet(away.name);
            character().applicationDidEnterBackground();
        }) << away.name;
    }
}

// A clock set to the ends of what dates can hold, or to no date at all, is refused where it
// enters, with a logged reason, and the game goes on.
TEST_F(GameCharacterTimeJump, ClockAtTheExtremesIsRefusedWithAReason) {
    const ptime extremes[] = {ptime(boost::date_time::max_date_time), ptime(boost::date_time::min_date_time),
                              ptime(boost::date_time::pos_infin), ptime(boost::date_time::neg_infin)};
    for (const ptime& extreme : extremes) {
        KZS::DiagnosticsRecord::instance().clear();
        ASSERT_NO_THROW({
            character().applicationDidEnterBackground();
            KZS::SystemTime::set(extreme);
            character().applicationWillEnterForeground();
            expectSanePet(boost::posix_time::to_simple_string(extreme));
        }) << extreme;
        EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("clock")) << extreme;
    }
}

// The clock jumps while the game is up: the play time neither wraps nor counts backwards.
TEST_F(GameCharacterTimeJump, PlayTimeSurvivesAJumpWhilePlaying) {
    const long long jumps[] = {100 * kYear, -100 * kYear, 1000000000000LL};
    for (long long jump : jumps) {
        ASSERT_NO_THROW({
            advance(0);
            KZS::SystemTime::advance(seconds(jump));
            EXPECT_GE(character().getTotalPlayTime(), 100) << jump;
            character().applicationDidEnterBackground();
            EXPECT_GE(character().getTotalPlayTime(), 100) << jump;
            character().applicationWillEnterForeground();
        }) << jump;
    }
}

}  // namespace
