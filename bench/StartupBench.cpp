// Start-up to the cover page, headless, in the host's own process: the JVM start (with the
// game library loaded from Java) is reported apart from the time from the renderer entry to
// the first frame that shows the cover page. A process starts once, so run it a few times:
//
//   build/bench/startup_bench [runs]     (each run is a new process; default 5)
//
// The documents folder is made under TMPDIR: the start step's durable saves (flushed to the
// disk) weigh with the disk it is on.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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
    if (!jvm.createSurface(HostRunner::SCREEN_WIDTH, HostRunner::SCREEN_HEIGHT, error)) return 1;

    int frames = 0;
    while (!coverShown() && frames < 100) {
        engine::Director::getInstance()->step(HostRunner::FRAME);
        ++frames;
    }
    const double coverTime = millisecondsSince(entry);
    std::filesystem::remove_all(documents);
    if (!coverShown()) return std::fprintf(stderr, "no cover page after %d frames\n", frames), 1;
    std::printf("jvm %.1f cover %.1f frames %d\n", jvmTime, coverTime, frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--one") return measure();
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    std::printf("start-up to the cover page, %d processes (ms; the target is under 100 to the cover page)\n",
                runs);
    for (int run = 0; run < runs; ++run) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            execl("/proc/self/exe", argv[0], "--one", static_cast<char*>(nullptr));
            std::_Exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    }
    return 0;
}
