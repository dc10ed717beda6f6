/*
 * Makes eight model classes fail an assertion on purpose and checks what the diagnostics record
 * keeps of it. Each table row pairs a failing call with the source name and expression text
 * expected from it. One loop runs the rows and compares the newest recorded assertion, then looks
 * for the matching log line. The source names are fixed strings and do not follow the files when
 * those are moved or renamed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/currencies/CurrencyCombo.h"
#include "code/pebblimoor/currencies/InAppCurrency.h"
#include "code/pebblimoor/currencies/PromotionManager.h"
#include "code/pebblimoor/levels/InfluenceManager.h"
#include "code/pebblimoor/needs/NeedManager.h"
#include "code/pebblimoor/needs/RefusalManager.h"
#include "code/pebblimoor/services/ServiceSettingsManager.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"

namespace {

// A failed assertion of the model is logged and recorded under the source name the game's
// diagnostics know, not under the path the compiler saw.
TEST(AssertionSource, ModelAssertionsCarryTheirSourceName) {
    ::testing::NiceMock<GameCharacterMock> character;
    ::testing::NiceMock<KZS::Moclock> clock;
    // The calls fail through a null dictionary, an id nobody configured or an empty notification
    // id. Most build a fresh object inside the lambda, so the rows share no model state apart from
    // the two mocks.
    const struct {
        std::function<void()> fail;
        const char* source;
        const char* expression;
    } cases[] = {
        {[] { ServiceSettingsManager().build(nullptr); }, "code/pebblimoor/serviceSettingsManager",
         "setviceSettingsDictinary"},
        {[&character] { RefusalManager(character).buildRefusals(nullptr); }, "code/pebblimoor/refusalManager",
         "locationRefusalDict"},
        {[] { PromotionManager().build(nullptr); }, "code/pebblimoor/promotionManager", "promotionsDict"},
        {[] { CurrencyCombo().build(nullptr); }, "code/pebblimoor/currencyUnit", "CurrencyComboArr"},
        {[] { InAppCurrency().getCurrencyValue("coinspack6"); }, "code/pebblimoor/inAppCurrency",
         "itr != m_currencyValues.end()"},
        {[&character, &clock] { InfluenceManager(character, clock).applyInfluence(7); },
         "code/pebblimoor/influence", "itr != m_influences.end()"},
        {[&character, &clock] { NeedManager(character, clock).getNeedValue("Hunger"); },
         "code/pebblimoor/needManager", "itr != m_needs.end()"},
        {[] { GameCharacter().notify(""); }, "code/pebblimoor/gameCharacter", "notificationId.size() > 0"},
    };
    KZS::testing::ExpectedAssertions expected;
    for (const auto& c : cases) {
        // The record is a singleton that keeps growing across rows, so the size before the call
        // shows whether this row added anything. Without that check, back() could return the
        // assertion of an earlier row.
        const std::size_t before = KZS::DiagnosticsRecord::instance().assertions().size();
        c.fail();
        ASSERT_GT(KZS::DiagnosticsRecord::instance().assertions().size(), before) << c.source;
        const KZS::DiagnosticsRecord::Assertion& assertion =
            KZS::DiagnosticsRecord::instance().assertions().back();
        EXPECT_EQ(assertion.file, c.source) << c.expression;
        EXPECT_EQ(assertion.expression, c.expression) << c.source;
        // The line number is taken from the record, not from the table, so edits that move an
        // assertion within its file do not break the test.
        EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(
            std::string("ASSERT ") + c.source + ":" + std::to_string(assertion.line) + ": " + c.expression))
            << c.source;
    }
}

}  // namespace
