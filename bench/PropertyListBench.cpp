// Reads generated property lists of 1, 10 and 100 MB (nested dictionaries and arrays of small
// leaves, as configurations are) with our reader and with libplist, and prints the CPU time of
// parse plus free and the peak memory of each side by side, with our figures against their
// targets: parse plus free at most 0.5 x libplist's, warm and cold, at every size; peak memory
// at most 0.6 x libplist's; our cost per megabyte flat (at most 1.2 x between sizes).
//
//   build-rel/bench/property_list_bench [rounds]     (default 11; the 1 MB document gets 5 x)
//
// Each figure is the median of interleaved rounds (ours, then libplist, in turn, swapping who
// goes first; every round reads every size), in CPU time of this thread, so that other load
// on the machine weighs little and alike on each size.
// Warm: the same document was just read and freed, so the heap and caches are primed. Cold:
// the heap is trimmed back to the system and the CPU caches are flushed first.
//
// Memory is counted by this program's own malloc, which every allocation of the process
// (ours, the standard library's and libplist's) goes through; the text itself is not counted.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <plist/plist.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "BenchArguments.h"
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
    std::string build(std::size_t bytes) {
        m_text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n<dict>\n";
        m_text.reserve(bytes + bytes / 50);
        for (int section = 0; m_text.size() < bytes; ++section) {
            key("Section" + std::to_string(section), 1);
            line("<dict>", 1);
            for (int item = 0; item < 40 && m_text.size() < bytes; ++item) {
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
    std::size_t megabytes;
    std::string text;
    std::size_t sections;
    std::size_t leaves;
};

Document makeDocument(std::size_t megabytes) {
    DocumentBuilder builder;
    std::string text = builder.build(megabytes * 1000 * 1000);
    return Document{megabytes, std::move(text), builder.sections(), builder.leaves()};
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

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Larger than the last-level cache of any machine this runs on.
void flushCaches() {
    static std::vector<char> sweep(256u << 20);
    for (std::size_t at = 0; at < sweep.size(); at += 64) sweep[at] = static_cast<char>(sweep[at] + 1);
    benchmark::DoNotOptimize(sweep.data());
}

enum class Start { Warm, Cold };

// CPU seconds of one parse plus free.
template <typename Reader>
double parseAndFree(const std::string& text, Start start) {
    if (start == Start::Warm) {
        Reader::free(Reader::parse(text));
    } else {
        malloc_trim(0);
        flushCaches();
    }
    const double begin = threadSeconds();
    typename Reader::Tree tree = Reader::parse(text);
    benchmark::DoNotOptimize(tree);
    Reader::free(tree);
    return threadSeconds() - begin;
}

// The most memory in use while the document is parsed, above what was in use before.
template <typename Reader>
std::int64_t peakBytes(const std::string& text) {
    inUse = 0;
    peak = 0;
    counting = true;
    typename Reader::Tree tree = Reader::parse(text);
    counting = false;
    Reader::free(tree);
    return peak.load();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

struct Figures {
    double ours[2];  // warm, cold: median CPU seconds
    double theirs[2];
};

// Both readers must read the whole document, or the figures compare nothing.
bool bothRead(const Document& doc) {
    Ours::Tree ours = Ours::parse(doc.text);
    const std::size_t ourCount = Ours::count(ours);
    Ours::free(ours);
    Libplist::Tree theirs = Libplist::parse(doc.text);
    const std::size_t theirCount = Libplist::count(theirs);
    Libplist::free(theirs);
    std::printf("%zu MB document: %.1f MB, %zu leaves, %zu sections; read %zu (ours) and %zu (libplist)\n",
                doc.megabytes, static_cast<double>(doc.text.size()) / 1e6, doc.leaves, doc.sections, ourCount,
                theirCount);
    return ourCount == doc.sections && theirCount == doc.sections;
}

using Samples = std::array<std::vector<double>, 4>;  // ours warm, cold; libplist warm, cold

// One round of a document: ours and libplist in turn, warm and cold, who goes first swapped
// from round to round.
void measureRound(const Document& doc, int round, Samples& samples) {
    for (int start = 0; start < 2; ++start) {
        const Start how = start == 0 ? Start::Warm : Start::Cold;
        if (round % 2 == 0) {
            samples[start].push_back(parseAndFree<Ours>(doc.text, how));
            samples[2 + start].push_back(parseAndFree<Libplist>(doc.text, how));
        } else {
            samples[2 + start].push_back(parseAndFree<Libplist>(doc.text, how));
            samples[start].push_back(parseAndFree<Ours>(doc.text, how));
        }
    }
}

// Every round visits every size, so that the machine's load, which drifts over minutes, weighs
// alike on each size and the cost per megabyte compares sizes, not moments.
std::vector<Figures> measure(const std::vector<Document>& docs, int rounds) {
    std::vector<Samples> samples(docs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t d = 0; d < docs.size(); ++d) {
            for (int repeat = 0, repeats = docs[d].megabytes == 1 ? 5 : 1; repeat < repeats; ++repeat)
                measureRound(docs[d], round * repeats + repeat, samples[d]);
        }
    }
    std::vector<Figures> figures;
    for (const Samples& of : samples)
        figures.push_back(Figures{{median(of[0]), median(of[1])}, {median(of[2]), median(of[3])}});
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds =
        BenchArguments::countOrUsage(argc, argv, 11, "[ROUNDS]    (a positive whole number, default 11)");
    if (rounds == 0) return BenchArguments::kUsageExit;
    bool allMet = true;
    std::vector<double> ourCostPerMegabyte[2], theirCostPerMegabyte[2];
    std::vector<std::string> memoryLines;
    std::vector<Document> docs;
    for (std::size_t megabytes : {1, 10, 100}) {
        docs.push_back(makeDocument(megabytes));
        if (!bothRead(docs.back())) return 1;
    }
    const std::vector<Figures> measured = measure(docs, rounds);
    std::printf("\n%-8s %-5s %12s %12s %7s  %s\n", "size", "start", "ours (ms)", "libplist", "ratio",
                "target at most 0.50");
    for (std::size_t d = 0; d < docs.size(); ++d) {
        const Document& doc = docs[d];
        const Figures& figures = measured[d];
        const std::size_t megabytes = doc.megabytes;
        const double size = static_cast<double>(doc.text.size()) / 1e6;
        for (int start = 0; start < 2; ++start) {
            const double ratio = figures.ours[start] / figures.theirs[start];
            allMet = allMet && ratio <= 0.5;
            std::printf("%5zu MB %-5s %12.2f %12.2f %7.2f  %s\n", megabytes, start == 0 ? "warm" : "cold",
                        figures.ours[start] * 1e3, figures.theirs[start] * 1e3, ratio, verdict(ratio <= 0.5));
            ourCostPerMegabyte[start].push_back(figures.ours[start] * 1e3 / size);
            theirCostPerMegabyte[start].push_back(figures.theirs[start] * 1e3 / size);
        }
        const std::int64_t ourPeak = peakBytes<Ours>(doc.text);
        const std::int64_t theirPeak = peakBytes<Libplist>(doc.text);
        const double memoryRatio = static_cast<double>(ourPeak) / static_cast<double>(theirPeak);
        allMet = allMet && memoryRatio <= 0.6;
        char line[160];
        std::snprintf(line, sizeof line,
                      "%5zu MB peak memory %9.1f MB %9.1f MB %6.2f  target at most 0.60: %s", megabytes,
                      static_cast<double>(ourPeak) / 1e6, static_cast<double>(theirPeak) / 1e6, memoryRatio,
                      verdict(memoryRatio <= 0.6));
        memoryLines.emplace_back(line);
    }
    std::printf("\n%-8s %-18s %9s %9s %7s\n", "", "", "ours", "libplist", "ratio");
    for (const std::string& line : memoryLines) std::printf("%s\n", line.c_str());
    std::printf("\ncost per MB (ms):   1 MB   10 MB  100 MB  largest/smallest\n");
    for (int start = 0; start < 2; ++start) {
        for (const auto* costs : {&ourCostPerMegabyte[start], &theirCostPerMegabyte[start]}) {
            const double spread = *std::max_element(costs->begin(), costs->end()) /
                                  *std::min_element(costs->begin(), costs->end());
            const bool ours = costs == &ourCostPerMegabyte[start];
            std::printf("%-8s %-5s %7.2f %7.2f %7.2f %6.2f", ours ? "ours" : "libplist",
                        start == 0 ? "warm" : "cold", (*costs)[0], (*costs)[1], (*costs)[2], spread);
            if (ours) {
                allMet = allMet && spread <= 1.2;
                std::printf("  target flat, at most 1.20: %s", verdict(spread <= 1.2));
            }
            std::printf("\n");
        }
    }
    return allMet ? 0 : 1;
}
