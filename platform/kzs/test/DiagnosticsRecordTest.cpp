#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/diagnostics/Log.h"

namespace {

// Java callbacks trace on their own threads while the engine thread traces too.
TEST(DiagnosticsRecordTest, KeepsEveryLineLoggedFromSeveralThreadsAtOnce) {
    const int threads = 8, linesEach = 2000;
    std::vector<std::thread> tracers;
    for (int t = 0; t < threads; ++t)
        tracers.emplace_back([&] {
            for (int i = 0; i < linesEach; ++i) qxLog(kLogTrace, "QX", "line %d", i);
        });
    for (std::thread& tracer : tracers) tracer.join();

    EXPECT_EQ(KZS::DiagnosticsRecord::instance().logs().size(),
              static_cast<std::size_t>(threads * linesEach));
}

}  // namespace
