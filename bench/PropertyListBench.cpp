// Reads one generated property list of about 9.4 MB (nested dictionaries and arrays, about
// 175,000 small leaves) with our reader and with libplist, and prints parse time, free time
// and peak memory of each side by side, with our figures against their targets:
// parse plus free at most 0.5 x libplist's, peak memory at most 1.0 x libplist's.
//
// Memory is counted by this program's own malloc, which every allocation of the process
// (ours, the standard library's and libplist's) goes through; the text itself is not counted.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <plist/plist.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

// While counting: bytes in use since counting began, and the most in use. Counting costs
// time, so it is off while times are taken.
std::atomic<bool> counting{false};
std::atomic<std::int64_t> inUse{0};
std::atomic<std::int64_t> peak{0};

void counted(void* pointer) {
    if (!pointer || !counting.load(std::memory_order_relaxed)) return;
    const std::int64_t now = inUse += static_cast<std::int64_t>(malloc_usable_size(pointer));
    for (std::int64_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
}

void uncounted(void* pointer) {
    if (pointer && counting.load(std::memory_order_relaxed))
        inUse -= static_cast<std::int64_t>(malloc_usable_size(pointer));
}

}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    void* pointer = __libc_malloc(size);
    counted(pointer);
    return pointer;
}
void* calloc(std::size_t count, std::size_t size) {
    void* pointer = __libc_calloc(count, size);
    counted(pointer);
    return pointer;
}
void* realloc(void* pointer, std::size_t size) {
    uncounted(pointer);
    void* moved = __libc_realloc(pointer, size);
    counted(moved ? moved : (size ? pointer : nullptr));
    return moved;
}
void free(void* pointer) {
    uncounted(pointer);
    __libc_free(pointer);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* pointer = __libc_memalign(alignment, size);
    if (!pointer) return ENOMEM;
    counted(pointer);
    *out = pointer;
    return 0;
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    void* pointer = __libc_memalign(alignment, size);
    counted(pointer);
    return pointer;
}
void* memalign(std::size_t alignment, std::size_t size) {
    void* pointer = __libc_memalign(alignment, size);
    counted(pointer);
    return pointer;
}
}

namespace {

constexpr std::size_t kLeaves = 175000;

// Deterministic numbers so every run reads the same document.
class Sequence {
public:
    std::uint32_t next() {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }

private:
    std::uint32_t m_state = 12345u;
};

// Configuration-like entries grouped in sections: scalars of every kind, lists, tables and
// lists of tables, up to seven levels deep.
class DocumentBuilder {
public:
    std::string build() {
        m_text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n<dict>\n";
        for (int section = 0; m_leaves < kLeaves; ++section) {
            key("Section" + std::to_string(section), 1);
            line("<dict>", 1);
            for (int item = 0; item < 40 && m_leaves < kLeaves; ++item) {
                key("item" + std::to_string(item), 2);
                entry(3);
            }
            line("</dict>", 1);
            ++m_sections;
        }
        m_text += "</dict>\n</plist>\n";
        return m_text;
    }

    std::size_t sections() const { return m_sections; }
    std::size_t leaves() const { return m_leaves; }

private:
    void line(const std::string& text, int depth) { m_text.append(depth, '\t').append(text).append("\n"); }
    void key(const std::string& name, int depth) { line("<key>" + name + "</key>", depth); }
    // A key and its scalar on one line.
    void leaf(const std::string& name, const std::string& element, int depth) {
        line("<key>" + name + "</key>" + element, depth);
        ++m_leaves;
    }
    std::string integer(int value) { return "<integer>" + std::to_string(value) + "</integer>"; }

    void entry(int depth) {
        line("<dict>", depth - 1);
        leaf("name", "<string>Entry &amp; name " + std::to_string(m_numbers.next()) + "</string>", depth);
        leaf("count", integer(static_cast<int>(m_numbers.next() % 100000)), depth);
        leaf("ratio",
             "<real>" + std::to_string(m_numbers.next() % 1000) + "." +
                 std::to_string(m_numbers.next() % 100) + "</real>",
             depth);
        leaf("enabled", m_numbers.next() % 2 ? "<true/>" : "<false/>", depth);
        key("tags", depth);
        line("<array>", depth);
        for (std::uint32_t i = 0, n = 1 + m_numbers.next() % 6; i < n; ++i, ++m_leaves)
            line("<string>tag" + std::to_string(m_numbers.next() % 50) + "</string>", depth + 1);
        line("</array>", depth);
        key("influences", depth);
        line("<dict>", depth);
        for (const char* need : {"Hunger", "Hygiene", "Love", "Fun", "Energy"})
            leaf(need, integer(static_cast<int>(m_numbers.next() % 200) - 100), depth + 1);
        line("</dict>", depth);
        key("levels", depth);
        line("<array>", depth);
        for (int level = 0; level < 2; ++level) {
            line("<dict>", depth + 1);
            leaf("min", integer(level * 10), depth + 2);
            leaf("max", integer(level * 10 + 9), depth + 2);
            key("reward", depth + 2);
            line("<dict>", depth + 2);
            leaf("coins", integer(static_cast<int>(m_numbers.next() % 500)), depth + 3);
            leaf("gems", integer(static_cast<int>(m_numbers.next() % 5)), depth + 3);
            line("</dict>", depth + 2);
            line("</dict>", depth + 1);
        }
        line("</array>", depth);
        line("</dict>", depth - 1);
    }

    std::string m_text;
    std::size_t m_sections = 0;
    std::size_t m_leaves = 0;
    Sequence m_numbers;
};

struct Document {
    std::string text;
    std::size_t sections;
    std::size_t leaves;
};

const Document& document() {
    static const Document built = [] {
        DocumentBuilder builder;
        std::string text = builder.build();
        return Document{std::move(text), builder.sections(), builder.leaves()};
    }();
    return built;
}

// One reader: parse into a tree that the caller owns, and free it.
struct Ours {
    using Tree = qxzorb::QXDictionary*;
    static Tree parse(const std::string& text) {
        qxzorb::QXPoolManager* pools = qxzorb::QXPoolManager::sharedPoolManager();
        pools->push();
        Tree tree = qxzorb::QXDictionary::createWithContentsOfFile(text.data(), text.size());
        if (tree) tree->retain();
        pools->pop();
        return tree;
    }
    static void free(Tree tree) {
        if (tree) tree->release();
    }
    static std::size_t count(Tree tree) { return tree ? tree->count() : 0; }
};

struct Libplist {
    using Tree = plist_t;
    static Tree parse(const std::string& text) {
        plist_t tree = nullptr;
        plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &tree);
        return tree;
    }
    static void free(Tree tree) { plist_free(tree); }
    static std::size_t count(Tree tree) { return tree ? plist_dict_get_size(tree) : 0; }
};

template <typename Reader>
void Parse(benchmark::State& state) {
    const std::string& text = document().text;
    for (auto _ : state) {
        typename Reader::Tree tree = Reader::parse(text);
        benchmark::DoNotOptimize(tree);
        state.PauseTiming();
        Reader::free(tree);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

template <typename Reader>
void Free(benchmark::State& state) {
    const std::string& text = document().text;
    for (auto _ : state) {
        state.PauseTiming();
        typename Reader::Tree tree = Reader::parse(text);
        state.ResumeTiming();
        Reader::free(tree);
    }
}

BENCHMARK_TEMPLATE(Parse, Ours)->Name("OursParse")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Free, Ours)->Name("OursFree")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Parse, Libplist)->Name("LibplistParse")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Free, Libplist)->Name("LibplistFree")->Unit(benchmark::kMillisecond);

// The most memory in use while the document is parsed, above what was in use before.
template <typename Reader>
std::int64_t peakBytes() {
    const std::string& text = document().text;
    inUse = 0;
    peak = 0;
    counting = true;
    typename Reader::Tree tree = Reader::parse(text);
    counting = false;
    Reader::free(tree);
    return peak.load();
}

// Both readers must read the whole document, or the figures compare nothing.
bool bothReadTheDocument() {
    const Document& doc = document();
    Ours::Tree ours = Ours::parse(doc.text);
    const std::size_t ourCount = Ours::count(ours);
    Ours::free(ours);
    Libplist::Tree theirs = Libplist::parse(doc.text);
    const std::size_t theirCount = Libplist::count(theirs);
    Libplist::free(theirs);
    std::printf("document: %.1f MB, %zu leaves, %zu sections; read %zu (ours) and %zu (libplist)\n",
                static_cast<double>(doc.text.size()) / 1e6, doc.leaves, doc.sections, ourCount, theirCount);
    return ourCount == doc.sections && theirCount == doc.sections;
}

// Keeps the fastest real time per iteration of each benchmark, across repetitions.
class ComparisonReporter : public benchmark::ConsoleReporter {
public:
    ComparisonReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double time = run.GetAdjustedRealTime();
            auto found = m_best.find(run.run_name.function_name);
            if (found == m_best.end() || time < found->second) m_best[run.run_name.function_name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // False when a target is missed.
    bool printComparison(std::int64_t ourPeak, std::int64_t theirPeak) const {
        const double ourParse = best("OursParse"), ourFree = best("OursFree");
        const double theirParse = best("LibplistParse"), theirFree = best("LibplistFree");
        std::printf("\n%-16s %12s %12s %8s\n", "", "ours", "libplist", "ratio");
        row("parse (ms)", ourParse, theirParse);
        row("free (ms)", ourFree, theirFree);
        row("parse+free (ms)", ourParse + ourFree, theirParse + theirFree);
        row("peak (MB)", static_cast<double>(ourPeak) / 1e6, static_cast<double>(theirPeak) / 1e6);
        const double timeRatio = (ourParse + ourFree) / (theirParse + theirFree);
        const double memoryRatio = static_cast<double>(ourPeak) / static_cast<double>(theirPeak);
        const bool timeMet = timeRatio <= 0.5, memoryMet = memoryRatio <= 1.0;
        std::printf("parse+free %.2f x libplist, target at most 0.50: %s\n", timeRatio,
                    timeMet ? "met" : "MISSED");
        std::printf("peak memory %.2f x libplist, target at most 1.00: %s\n", memoryRatio,
                    memoryMet ? "met" : "MISSED");
        return timeMet && memoryMet;
    }

private:
    double best(const char* name) const {
        auto found = m_best.find(name);
        return found == m_best.end() ? 0.0 : found->second;
    }

    static void row(const char* what, double ours, double theirs) {
        std::printf("%-16s %12.2f %12.2f %8.2f\n", what, ours, theirs, theirs > 0 ? ours / theirs : 0.0);
    }

    std::map<std::string, double> m_best;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!bothReadTheDocument()) return 1;
    const std::int64_t ourPeak = peakBytes<Ours>();
    const std::int64_t theirPeak = peakBytes<Libplist>();
    ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = reporter.printComparison(ourPeak, theirPeak);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
