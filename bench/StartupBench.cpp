// Start-up to the cover page, headless, in the host's own process: the JVM start (with the
// game library loaded from Java) is reported apart from the time from the renderer entry to
// the first frame that shows the cover page. A process starts once, so each run is a new
// one; the 90th percentile of the runs is stated against the target, under 50 ms:
//
//   build/bench/startup_bench [runs]     (default 20)
//
// The documents folder is made under TMPDIR: the start step's durable saves (flushed to the
// disk) weigh with the disk it is on.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchArguments.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "host/HostJvm.h"
#include "host/HostRunner.h"
#include "kzs/CMService.h"
#include "kzs/FileSystem.h"
#include "kzs/services/ConfigurationService.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of the thread that starts the game: what the start costs, apart from the machine's load.
double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool coverShown() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* layer = scene ? scene->getChildByTag(NuzzlepodSceneManager::SCENE_LAYER_TAG) : nullptr;
    return layer && dynamic_cast<NuzzlepodCoverViewController*>(layer->getUserObject());
}

// One start-up in this process; prints "jvm <ms> cover <ms> frames <n>".
int measure() {
    std::string documents = (std::filesystem::temp_directory_path() / "ondi-startup-XXXXXX").string();
    if (!mkdtemp(documents.data())) return 1;
    KZS::FileSystem::setDocumentsDir(documents);
    KZS::CMService::setResourcePath(ONDI_SAMPLE_ASSETS);
    KZS::ConfigurationService::instance()->setString("logEnable", "no");
    std::string error;
    HostJvm jvm;
    const Clock::time_point jvmStart = Clock::now();
    if (!jvm.start(ONDI_SAMPLE_ASSETS, error)) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    const double jvmTime = millisecondsSince(jvmStart);
    const Clock::time_point entry = Clock::now();
    const double entryCpu = threadCpuMilliseconds();
    if (!jvm.createSurface(HostRunner::SCREEN_WIDTH, HostRunner::SCREEN_HEIGHT, error)) return 1;

    int frames = 0;
    while (!coverShown() && frames < 100) {
        engine::Director::getInstance()->step(HostRunner::FRAME);
        ++frames;
    }
    const double coverTime = millisecondsSince(entry);
    const double coverCpu = threadCpuMilliseconds() - entryCpu;
    std::filesystem::remove_all(documents);
    if (!coverShown()) return std::fprintf(stderr, "no cover page after %d frames\n", frames), 1;
    std::printf("jvm %.1f cover %.1f cpu %.1f frames %d\n", jvmTime, coverTime, coverCpu, frames);
    return 0;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

// One start-up in a new process: its line, echoed, and its time to the cover page; false when
// it failed.
bool runOne(const char* self, double& coverTime, double& coverCpu) {
    std::fflush(stdout);
    int out[2];
    if (pipe(out) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl("/proc/self/exe", self, "--one", static_cast<char*>(nullptr));
        std::_Exit(1);
    }
    close(out[1]);
    std::string line;
    char buffer[256];
    for (ssize_t read; (read = ::read(out[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<std::size_t>(read));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The start's own trace lines come first.
    const std::size_t figures = line.rfind("jvm ");
    if (figures == std::string::npos) return std::printf("%s", line.c_str()), false;
    std::printf("%s", line.c_str() + figures);
    double jvmTime = 0;
    int frames = 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(line.c_str() + figures, "jvm %lf cover %lf cpu %lf frames %d", &jvmTime, &coverTime,
                       &coverCpu, &frames) == 4;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--one") return measure();
    const int runs =
        BenchArguments::countOrUsage(argc, argv, 20, "[RUNS]    (a positive whole number, default 20)");
    if (runs == 0) return BenchArguments::kUsageExit;
    std::printf("start-up to the cover page, %d processes (ms)\n", runs);
    std::vector<double> coverTimes, coverCpus;
    for (int run = 0; run < runs; ++run) {
        double coverTime = 0, coverCpu = 0;
        if (!runOne(argv[0], coverTime, coverCpu)) return 1;
        coverTimes.push_back(coverTime);
        coverCpus.push_back(coverCpu);
    }
    // Wall time holds the target; the start thread's CPU time shows what the machine's load added.
    const double wall90 = percentile(coverTimes, 0.9), cpu90 = percentile(coverCpus, 0.9);
    const bool met = wall90 < 50;
    std::printf(
        "renderer entry to the cover page: median %.1f ms, 90th percentile %.1f ms, target under 50: %s\n",
        percentile(coverTimes, 0.5), wall90, met ? "met" : "MISSED");
    std::printf("the start thread's CPU time: median %.1f ms, 90th percentile %.1f ms\n",
                percentile(coverCpus, 0.5), cpu90);
    return met ? 0 : 1;
}
