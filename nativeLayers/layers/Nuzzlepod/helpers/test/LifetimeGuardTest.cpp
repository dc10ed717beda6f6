/*
 * Shows that work put off through a guard runs after its delay and is dropped when the guard is
 * destroyed first. The director is stepped by hand, 0.1 s at a time, so no test waits on a real
 * clock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/LifetimeGuard.h"

namespace {

class LifetimeGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::instance().drain();
    }
    void steps(int count) {
        for (int index = 0; index < count; ++index) engine::Director::getInstance()->step(0.1f);
    }

    engine::Scene* scene = nullptr;
};

TEST_F(LifetimeGuardTest, TheCallRunsOnItsNodeAfterTheDelayUnlessTheGuardWentFirst) {
    int ran = 0;
    LifetimeGuard kept;
    auto gone = std::make_unique<LifetimeGuard>();
    kept.runLater(scene, 0.3f, [&ran] { ran += 1; });
    // Adds 10 instead of 1, so a sum of 1 at the end proves which call ran.
    gone->runLater(scene, 0.3f, [&ran] { ran += 10; });
    steps(2);
    EXPECT_EQ(ran, 0) << "not before the delay";
    // Destroyed at 0.2 s, with its call still waiting for 0.3 s.
    gone.reset();
    steps(2);
    EXPECT_EQ(ran, 1);
}

TEST_F(LifetimeGuardTest, ANullNodeIsRefused) {
    KZS::testing::ExpectedAssertions expected;
    bool ran = false;
    LifetimeGuard guard;
    guard.runLater(nullptr, 0, [&ran] { ran = true; });
    steps(2);
    EXPECT_FALSE(ran);
}

}  // namespace
