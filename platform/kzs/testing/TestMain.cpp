#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/testing/ExpectedAssertions.h"

namespace {

// Starts every test with an empty diagnostics record and fails it on any framework
// assertion it did not declare as expected.
class DiagnosticsListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        KZS::DiagnosticsRecord::instance().clear();
        KZS::DiagnosticsRecord::instance().setAssertionHook([](const KZS::DiagnosticsRecord::Assertion& a) {
            if (!KZS::testing::ExpectedAssertions::active())
                ADD_FAILURE_AT(a.file.c_str(), a.line) << "unexpected framework assertion: " << a.expression;
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        KZS::DiagnosticsRecord::instance().setAssertionHook(nullptr);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    qxLogSetEnabled(false);
    KZS::DiagnosticsRecord::instance().setLogRecording(true);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DiagnosticsListener());
    return RUN_ALL_TESTS();
}
