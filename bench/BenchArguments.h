#pragma once

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

// The benchmark programs' own arguments. A program refuses what it does not take with its
// usage line on standard error and exits with kUsageExit.
namespace BenchArguments {

constexpr int kUsageExit = 2;

inline void printUsage(const char* program, const char* arguments) {
    std::fprintf(stderr, "usage: %s %s\n", program, arguments);
}

// What Google Benchmark left after taking its own flags: false, with the usage printed, when
// anything is left. The usage says the flags are Google Benchmark's.
inline bool nothingLeft(int argc, char** argv) {
    if (argc <= 1) return true;
    std::fprintf(stderr, "%s: unknown argument \"%s\"\n", argv[0], argv[1]);
    printUsage(argv[0], "[--benchmark_... flags, see --help]");
    return false;
}

// The optional count in argv[1]: a whole number from 1 up, or `fallback` when none is given;
// 0, with the usage printed, for anything else or for more arguments.
inline int countOrUsage(int argc, char** argv, int fallback, const char* arguments) {
    if (argc == 1) return fallback;
    const std::string text = argc == 2 ? argv[1] : "";
    char* end = nullptr;
    errno = 0;
    const long count = text.empty() ? 0 : std::strtol(text.c_str(), &end, 10);
    const bool whole = !text.empty() && text[0] >= '0' && text[0] <= '9' && *end == '\0' && errno == 0;
    if (whole && count >= 1 && count <= INT_MAX) return static_cast<int>(count);
    if (argc == 2) std::fprintf(stderr, "%s: \"%s\" is not a positive whole number\n", argv[0], argv[1]);
    printUsage(argv[0], arguments);
    return 0;
}

}  // namespace BenchArguments
