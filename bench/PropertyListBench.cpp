// Reads one generated property list of a few megabytes with our reader and with libplist,
// then prints both times and their ratio.
#include <benchmark/benchmark.h>
#include <plist/plist.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"

namespace {

constexpr std::size_t kDocumentBytes = 4u << 20;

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

class DocumentBuilder {
public:
    std::string build(std::size_t targetBytes) {
        m_text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                 "<plist version=\"1.0\">\n<dict>\n";
        for (int item = 0; m_text.size() < targetBytes; ++item) {
            key("item" + std::to_string(item), 1);
            entry(2);
        }
        m_text += "</dict>\n</plist>\n";
        return m_text;
    }

    std::size_t rootCount() const { return m_rootCount; }

private:
    void line(const std::string& text, int depth) { m_text.append(depth, '\t').append(text).append("\n"); }
    void key(const std::string& name, int depth) {
        line("<key>" + name + "</key>", depth);
        if (depth == 1) ++m_rootCount;
    }

    // One configuration-like entry: scalars of every kind, a list and a nested table.
    void entry(int depth) {
        line("<dict>", depth - 1);
        key("name", depth);
        line("<string>Entry &amp; name " + std::to_string(m_numbers.next()) + "</string>", depth);
        key("count", depth);
        line("<integer>" + std::to_string(m_numbers.next() % 100000) + "</integer>", depth);
        key("ratio", depth);
        line("<real>" + std::to_string(m_numbers.next() % 1000) + "." + std::to_string(m_numbers.next() % 100) +
                 "</real>",
             depth);
        key("enabled", depth);
        line(m_numbers.next() % 2 ? "<true/>" : "<false/>", depth);
        key("tags", depth);
        line("<array>", depth);
        for (std::uint32_t i = 0, n = 1 + m_numbers.next() % 6; i < n; ++i)
            line("<string>tag" + std::to_string(m_numbers.next() % 50) + "</string>", depth + 1);
        line("</array>", depth);
        key("influences", depth);
        line("<dict>", depth);
        for (const char* need : {"Hunger", "Hygiene", "Love", "Fun", "Energy"}) {
            key(need, depth + 1);
            line("<integer>" + std::to_string(static_cast<int>(m_numbers.next() % 200) - 100) + "</integer>",
                 depth + 1);
        }
        line("</dict>", depth);
        line("</dict>", depth - 1);
    }

    std::string m_text;
    std::size_t m_rootCount = 0;
    Sequence m_numbers;
};

struct Document {
    std::string text;
    std::size_t rootCount;
};

const Document& document() {
    static const Document built = [] {
        DocumentBuilder builder;
        std::string text = builder.build(kDocumentBytes);
        return Document{std::move(text), builder.rootCount()};
    }();
    return built;
}

void OurReader(benchmark::State& state) {
    const std::string& text = document().text;
    qxzorb::QXPoolManager* pools = qxzorb::QXPoolManager::sharedPoolManager();
    for (auto _ : state) {
        pools->push();
        benchmark::DoNotOptimize(qxzorb::QXDictionary::createWithContentsOfFile(text.data(), text.size()));
        pools->pop();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(OurReader)->Unit(benchmark::kMillisecond);

void Libplist(benchmark::State& state) {
    const std::string& text = document().text;
    for (auto _ : state) {
        plist_t root = nullptr;
        plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &root);
        benchmark::DoNotOptimize(root);
        plist_free(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(Libplist)->Unit(benchmark::kMillisecond);

// Both readers must read the whole document, or the times compare nothing.
bool bothReadTheDocument() {
    const Document& doc = document();
    qxzorb::QXPoolManager* pools = qxzorb::QXPoolManager::sharedPoolManager();
    pools->push();
    qxzorb::QXDictionary* ours = qxzorb::QXDictionary::createWithContentsOfFile(doc.text.data(), doc.text.size());
    const std::size_t ourCount = ours ? ours->count() : 0;
    pools->pop();
    plist_t theirs = nullptr;
    plist_from_xml(doc.text.data(), static_cast<std::uint32_t>(doc.text.size()), &theirs);
    const std::size_t theirCount = theirs ? plist_dict_get_size(theirs) : 0;
    plist_free(theirs);
    std::printf("document: %zu bytes, %zu root entries; read %zu (ours) and %zu (libplist)\n", doc.text.size(),
                doc.rootCount, ourCount, theirCount);
    return ourCount == doc.rootCount && theirCount == doc.rootCount;
}

// Keeps the fastest real time per iteration of each benchmark, across repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double time = run.GetAdjustedRealTime();
            auto found = m_best.find(run.run_name.function_name);
            if (found == m_best.end() || time < found->second) m_best[run.run_name.function_name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio() const {
        auto ours = m_best.find("OurReader");
        auto theirs = m_best.find("Libplist");
        if (ours == m_best.end() || theirs == m_best.end()) return;
        std::printf("ours %.2f ms, libplist %.2f ms, ours/libplist = %.2f\n", ours->second, theirs->second,
                    ours->second / theirs->second);
    }

private:
    std::map<std::string, double> m_best;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!bothReadTheDocument()) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
