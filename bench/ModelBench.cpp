// Builds the pet model from the sample configuration and runs the model queries of the pet
// scene header's refresh, then states each figure against its target on this machine: the
// median CPU time of seven repetitions.
//
// The game builds GameCharacter::instance() once at launch: the configuration text is read,
// as the game-level-data service hands it over, and parsed, then a fresh character is built
// from it. BM_BuildModel measures that path (reading, parsing, construction and build) each
// iteration; taking the character down is left out of the time.
//
// Trace lines are not written to standard error ("logEnable" off); they are still formatted
// and recorded, as in the game.
#include <benchmark/benchmark.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchArguments.h"
#include "TargetReporter.h"
#include "code/pebblimoor/GameCharacter.h"
#include "engine/base/AutoreleasePool.h"
#include "kzs/CMService.h"
#include "kzs/FileSystem.h"
#include "kzs/GameDataManager.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"

namespace {

const boost::posix_time::ptime kStart(boost::gregorian::date(2014, 4, 10), boost::posix_time::hours(9));

// A player's first start: an empty documents folder of our own, the sample assets and game data.
class FirstStart {
public:
    FirstStart() {
        std::string pattern = (std::filesystem::temp_directory_path() / "model-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        m_documents = pattern;
        qxLogSetEnabled(false);
        const char* assets = std::getenv("ONDI_ASSETS_DIR");
        KZS::CMService::setResourcePath(assets && *assets ? assets : ONDI_SAMPLE_ASSETS);
        KZS::FileSystem::setDocumentsDir(m_documents);
        KZS::UserDataCloudAdapter::setCloudDir("");
        KZS::UserDataCloudAdapter::instance()->reload();
        KZS::UserDataService::instance()->reload();
        KZS::SystemTime::set(kStart);
        KZS::GameDataManager* gameData = KZS::GameDataManager::sharedGameDataManager();
        gameData->reopenStorage();
        m_ready = gameData->loadConfiguration(readAsset("gameData/GameData.plist"));
    }

    ~FirstStart() {
        if (!m_documents.empty()) std::filesystem::remove_all(m_documents);
    }

    bool ready() const { return m_ready; }

    // Retained: the caller releases it.
    static qxzorb::QXDictionary* readConfiguration() {
        qxzorb::QXDictionary* configuration = readAsset("GameModelConfiguration.plist");
        if (configuration) configuration->retain();
        return configuration;
    }

    // The configuration's text, as the game-level-data service hands it over: read in blocks,
    // as its Java side does (a copy character by character took an eighth of the build).
    static std::string configurationText() {
        std::ifstream file(KZS::CMService::lookForFile("GameModelConfiguration.plist"), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    static qxzorb::QXDictionary* readAsset(const std::string& name) {
        return qxzorb::QXDictionary::createWithContentsOfFile(KZS::CMService::lookForFile(name).c_str());
    }

    std::string m_documents;
    bool m_ready = false;
};

// What the engine does at the end of every frame.
void endFrame() {
    qxzorb::QXPoolManager::sharedPoolManager()->pop();
    engine::AutoreleasePool::instance().drain();
}

// Trace lines pile up in the diagnostics record; dropped between runs so runs stay alike.
void forgetTraces() { KZS::DiagnosticsRecord::instance().clear(); }

void BM_BuildModel(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = FirstStart::configurationText();
        qxzorb::QXPoolManager::sharedPoolManager()->push();
        qxzorb::QXDictionary* configuration =
            qxzorb::QXDictionary::createWithContentsOfFile(text.data(), text.size());
        auto character = std::make_unique<GameCharacter>();
        const bool built = configuration && character->build(configuration);
        endFrame();
        state.PauseTiming();
        character.reset();
        forgetTraces();
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("the sample configuration does not read or build");
            break;
        }
    }
}
BENCHMARK(BM_BuildModel)->Unit(benchmark::kMicrosecond)->Repetitions(7);

// What the pet scene's header asks of the model once a second: every need bar (its percentage,
// and the critical ratio a moved bar is checked against), the debug value of a bar, the idle
// mood's average, the experience bar and level label, and the two currency counters.
int headerRefreshQueries(GameCharacter& character, const std::list<std::string>& needs) {
    int sum = 0;
    for (const std::string& need : needs) {
        sum += character.getNeedValueInPercents(need);
        sum += character.getNeedCriticalRatio(need);
        sum += character.getNeedValue(need);
    }
    sum += static_cast<int>(character.getAverageNeedValueInPercents());
    sum += character.getXpInPercents();
    sum += character.getCurrentLevel();
    sum += character.getCurrencyAmount("Coins");
    sum += character.getCurrencyAmount("Gems");
    return sum;
}

void BM_HeaderRefresh(benchmark::State& state) {
    qxzorb::QXDictionary* configuration = FirstStart::readConfiguration();
    GameCharacter character;
    const bool built = configuration && character.build(configuration);
    if (configuration) configuration->release();
    if (!built) {
        state.SkipWithError("the sample configuration does not build");
        return;
    }
    // A minute into the game, so the needs have drifted since they were stored.
    KZS::SystemTime::set(kStart + boost::posix_time::minutes(1));
    const std::list<std::string> needs = character.getNeedsList();
    std::size_t refreshes = 0;
    for (auto _ : state) {
        qxzorb::QXPoolManager::sharedPoolManager()->push();
        benchmark::DoNotOptimize(headerRefreshQueries(character, needs));
        endFrame();
        if (++refreshes % 4096 == 0) {
            state.PauseTiming();
            forgetTraces();
            state.ResumeTiming();
        }
    }
    forgetTraces();
    KZS::SystemTime::set(kStart);
    state.counters["needs"] = static_cast<double>(needs.size());
}
BENCHMARK(BM_HeaderRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(7);

const TargetReporter::Target kTargets[] = {
    {"BM_BuildModel", "model build (configuration text read, parsed and built)", 0.5e-3},
    {"BM_HeaderRefresh", "header refresh (the model queries of its once-a-second update)", 20e-6},
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!BenchArguments::nothingLeft(argc, argv)) return BenchArguments::kUsageExit;
    FirstStart firstStart;
    if (!firstStart.ready()) {
        std::fprintf(stderr, "the sample game data does not load\n");
        return 1;
    }
    TargetReporter reporter(kTargets);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = reporter.printTargets();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
