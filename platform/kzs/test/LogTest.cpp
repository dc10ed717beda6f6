#include <gtest/gtest.h>

#include <string>

#include "kzs/diagnostics/Log.h"

namespace {

std::string printed(const char* format, const char* text) {
    const bool was = qxLogIsEnabled();
    qxLogSetEnabled(true);
    testing::internal::CaptureStderr();
    qxLog(kLogTrace, "QX", format, text);
    std::string out = testing::internal::GetCapturedStderr();
    qxLogSetEnabled(was);
    return out;
}

// Formats that end in their own line break print one line, as those that do not.
TEST(LogTest, PrintsOneLineACallWithOrWithoutAClosingLineBreak) {
    EXPECT_EQ(printed("ANIMATION %s\n", "idle"), "[3] QX: ANIMATION idle\n");
    EXPECT_EQ(printed("ANIMATION %s", "idle"), "[3] QX: ANIMATION idle\n");
    EXPECT_EQ(printed("%s", "two\n\n"), "[3] QX: two\n\n") << "only the closing break is the line's own";
}

}  // namespace
