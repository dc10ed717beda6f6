#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// Unless the environment names one, the documents folder of a test run is a fresh one of its
// own, removed afterwards: tests never touch the user's own game data.
class TestDocuments {
public:
    TestDocuments() {
        const char* named = std::getenv("ONDI_DOCUMENTS_DIR");
        if (named && *named) return;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ondi-test-documents-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        m_dir = pattern;
        ::setenv("ONDI_DOCUMENTS_DIR", m_dir.c_str(), 1);
    }
    ~TestDocuments() {
        std::error_code ignored;
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ignored);
    }

private:
    std::string m_dir;
};

}  // namespace

int main(int argc, char** argv) {
    const TestDocuments documents;
    ::testing::InitGoogleMock(&argc, argv);
    qxLogSetEnabled(false);
    KZS::DiagnosticsRecord::instance().setLogRecording(true);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DiagnosticsListener());
    return RUN_ALL_TESTS();
}
