// One director step of the Ondi scene, in the host's own process (the game library booted from
// Java as on the device): in the kitchen idle and while a finger drags the bottle, and idle in
// the busiest other room (the most labels, then the most nodes). A step is a whole
// frame of the main thread: timers, actions, the scene's visit with its draw calls to the
// renderer (no pixels) and the pool. The target is under 0.1 ms a frame, the median CPU time
// of seven repetitions.
//
//   build-rel/bench/ondi_scene_bench [--benchmark_... flags]
//
// The scene is entered straight from the cover page through the scene switcher, so no
// tutorial runs; the documents folder is a fresh one under TMPDIR.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchArguments.h"
#include "TargetReporter.h"
#include "code/pebblimoor/GameCharacter.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Renderer.h"
#include "engine/nodes/Scene.h"
#include "host/HostJvm.h"
#include "host/HostRunner.h"
#include "kzs/CMService.h"
#include "kzs/FileSystem.h"
#include "kzs/SystemTime.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/LocationsHelper.h"

namespace {

NuzzlepodOndiViewController* ondiScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* layer = scene ? scene->getChildByTag(NuzzlepodSceneManager::SCENE_LAYER_TAG) : nullptr;
    return layer ? dynamic_cast<NuzzlepodOndiViewController*>(layer->getUserObject()) : nullptr;
}

void frame() {
    KZS::SystemTime::advance(boost::posix_time::microseconds(static_cast<long>(HostRunner::FRAME * 1e6)));
    engine::Director::getInstance()->step(HostRunner::FRAME);
}

void frames(int count) {
    for (int index = 0; index < count; ++index) frame();
}

// A touch of finger 1 at a design point, as the host sends it.
void touch(int phase, float x, float y) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const int ids[] = {1};
    const float xs[] = {x * view->getScaleX()};
    const float ys[] = {(HostRunner::SCREEN_HEIGHT - y) * view->getScaleY()};
    if (phase == 0)
        view->handleTouchesBegin(1, ids, xs, ys);
    else if (phase == 1)
        view->handleTouchesMove(1, ids, xs, ys);
    else
        view->handleTouchesEnd(1, ids, xs, ys);
}

// Into a room through the scene's own move, settled; false when the scene refused or did not come.
bool enterRoom(const std::string& room) {
    NuzzlepodOndiViewController* scene = ondiScene();
    if (scene->getCurrentLocation() != room) scene->moveToLocation(room, false, false, true);
    frames(90);
    return scene->getCurrentLocation() == room;
}

struct Load {
    std::size_t labels = 0;
    std::size_t nodes = 0;
    bool operator<(const Load& other) const {
        return labels != other.labels ? labels < other.labels : nodes < other.nodes;
    }
};

void countLoad(const engine::Node& node, Load& load) {
    ++load.nodes;
    if (dynamic_cast<const engine::Label*>(&node)) ++load.labels;
    for (const engine::Node* child : node.getChildren()) countLoad(*child, load);
}

// Of the rooms the scene can enter besides the kitchen (measured on its own), the one with the
// most labels, then the most nodes; back in the kitchen afterwards.
std::string busiestRoom() {
    std::string busiest;
    Load most;
    for (const std::string& room : ondiScene()->getLocationsHelper().getLocations()) {
        if (room == "kitchen" || !enterRoom(room)) continue;
        Load load;
        countLoad(*engine::Director::getInstance()->getRunningScene(), load);
        if (busiest.empty() || most < load) {
            busiest = room;
            most = load;
        }
    }
    enterRoom("kitchen");
    std::printf("busiest room: %s, %zu labels, %zu nodes\n", busiest.c_str(), most.labels, most.nodes);
    return busiest;
}

std::string theBusiestRoom;

// The library booted, the cover page shown, then the Ondi scene in the kitchen with its room
// settled; false with a message when any of it did not come.
bool enterKitchen() {
    std::string documents = (std::filesystem::temp_directory_path() / "ondi-scene-bench-XXXXXX").string();
    if (!mkdtemp(documents.data())) return false;
    KZS::FileSystem::setDocumentsDir(documents);
    KZS::CMService::setResourcePath(ONDI_SAMPLE_ASSETS);
    KZS::ConfigurationService::instance()->setString("logEnable", "no");
    static HostJvm jvm;
    std::string error;
    if (!jvm.start(ONDI_SAMPLE_ASSETS, error) ||
        !jvm.createSurface(HostRunner::SCREEN_WIDTH, HostRunner::SCREEN_HEIGHT, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    frames(15);
    NuzzlepodSceneManager().replaceScene("Ondi", *GameCharacter::instance());
    frames(60);
    NuzzlepodOndiViewController* scene = ondiScene();
    if (!scene || scene->getCurrentLocation() != "kitchen") {
        std::fprintf(stderr, "the Ondi scene did not show the kitchen\n");
        return false;
    }
    theBusiestRoom = busiestRoom();
    return true;
}

// What the last frame drew, so that the figure is seen to cover the scene.
void countDrawing(benchmark::State& state) {
    const engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    state.counters["draw calls"] = static_cast<double>(renderer->getDrawCallCount());
    state.counters["nodes visited"] = static_cast<double>(renderer->getVisitCount());
}

void BM_OndiStepIdle(benchmark::State& state) {
    for (auto _ : state) frame();
    countDrawing(state);
}
BENCHMARK(BM_OndiStepIdle)->Unit(benchmark::kMicrosecond)->Repetitions(7);

// The bottle held and moved to and fro above the table, away from the pet's mouth.
void BM_OndiStepDragging(benchmark::State& state) {
    const float x = 150, y = 200;
    engine::Node* bottle = KZLayer::getChildByProperty(ondiScene()->getView(), "name", "bottle");
    if (!bottle) return state.SkipWithError("no bottle in the kitchen");
    const engine::Vec2 start = bottle->getPosition();
    touch(0, x, y);
    frame();
    int count = 0;
    for (auto _ : state) {
        touch(1, x + 60 * std::sin(0.2f * static_cast<float>(++count)), y + 20);
        frame();
    }
    countDrawing(state);
    const bool moved = bottle->getPosition() != start;
    touch(2, x, y + 20);
    frames(30);
    if (!moved) state.SkipWithError("the bottle did not follow the finger");
}
BENCHMARK(BM_OndiStepDragging)->Unit(benchmark::kMicrosecond)->Repetitions(7);

// Last, as it leaves the kitchen.
void BM_OndiStepBusiestRoom(benchmark::State& state) {
    if (theBusiestRoom.empty() || !enterRoom(theBusiestRoom)) return state.SkipWithError("no room to enter");
    state.SetLabel(theBusiestRoom);
    for (auto _ : state) frame();
    countDrawing(state);
}
BENCHMARK(BM_OndiStepBusiestRoom)->Unit(benchmark::kMicrosecond)->Repetitions(7);

const TargetReporter::Target kTargets[] = {
    {"BM_OndiStepIdle", "a frame of the kitchen, idle", 0.1e-3},
    {"BM_OndiStepDragging", "a frame of the kitchen, the bottle dragged", 0.1e-3},
    {"BM_OndiStepBusiestRoom", "a frame of the busiest other room, idle", 0.1e-3},
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!BenchArguments::nothingLeft(argc, argv)) return BenchArguments::kUsageExit;
    if (!enterKitchen()) return 1;
    TargetReporter reporter(kTargets);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = reporter.printTargets();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
