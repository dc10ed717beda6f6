/*
 * Checks the two bridges between layouts and the rest of the app. CcbNotificationObserver receives
 * the engine's "CCBNotification" and posts its dictionary again in the framework's center under
 * the dictionary's notificationId, while CcbAudioEngine passes effect calls on to the engine's
 * audio unless muted. Both are reached through shared instances, so the fixture resets the
 * director and the mute switch around each test.
 */
#include <gtest/gtest.h>

#include "BridgeTestSupport.h"
#include "app/bridges/CcbAudioEngine.h"
#include "app/bridges/CcbNotificationObserver.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CCBDynamicProperties.h"

using bridges_test::dictionaryOf;
using Kind = engine::AudioEngine::Request::Kind;

namespace {

class LayoutBridgesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // The tests never call the observer directly, so it is requested here to make sure it
        // exists before anything is posted to it.
        CcbNotificationObserver::instance();
    }
    void TearDown() override {
        // The mute switch belongs to a shared instance and would otherwise carry over into later
        // tests.
        CcbAudioEngine::instance()->setMuted(false);
        engine::Director::getInstance()->reset();
    }
};

TEST_F(LayoutBridgesTest, ALayoutNotificationReachesTheFrameworkUnderItsNotificationId) {
    KZS::testing::NotificationRecorder recorder{"foo"};
    engine::Dictionary* payload = dictionaryOf({{"notificationId", "foo"}, {"node", "0x1"}});
    std::vector<engine::Dictionary*> seen;
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "foo", this,
        [&](const std::string&, const KZS::NotificationData& data) { seen.push_back(data.dictionary); });
    engine::NotificationCenter::getInstance()->postNotification("CCBNotification", payload);
    EXPECT_EQ(seen, std::vector<engine::Dictionary*>{payload}) << "the same dictionary";
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("node"), "0x1");
    EXPECT_EQ(recorder.posts()[0].value("notificationId"), "foo");
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

TEST_F(LayoutBridgesTest, APayloadThatNamesNoNotificationIsLoggedAndDropped) {
    int posts = 0;
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "", this, [&](const std::string&, const KZS::NotificationData&) { ++posts; });
    // The payloads run from no object at all, through an object that is not a dictionary, to
    // dictionaries without a usable id.
    engine::Ref* payloads[] = {nullptr, engine::String::create("foo"), dictionaryOf({{"other", "x"}}),
                               dictionaryOf({{"notificationId", ""}})};
    for (engine::Ref* payload : payloads) {
        // Cleared for each payload, so that a message logged for an earlier one cannot satisfy the
        // check.
        KZS::DiagnosticsRecord::instance().clear();
        engine::NotificationCenter::getInstance()->postNotification("CCBNotification", payload);
        EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(
            "CcbNotificationObserver::onCcbNotification"));
    }
    EXPECT_EQ(posts, 0);
    // The callback holds a reference to the local counter, so it must be gone before the test
    // returns.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

TEST_F(LayoutBridgesTest, TheMuteSwitchSilencesPlayingOnly) {
    CcbAudioEngine* audio = CcbAudioEngine::instance();
    EXPECT_EQ(CCBDynamicProperties::m_audioEngine, audio);
    EXPECT_FALSE(audio->isMuted());
    const struct {
        bool muted;
        std::vector<Kind> reached;
    } cases[] = {{false, {Kind::PlayEffect, Kind::StopEffect, Kind::UnloadEffect}},
                 {true, {Kind::StopEffect, Kind::UnloadEffect}}};
    for (const auto& c : cases) {
        // Each row compares the whole request list, so requests of the row before must be dropped
        // first.
        engine::Director::getInstance()->reset();
        audio->setMuted(c.muted);
        int id = audio->playEffect("sounds/pop.mp3", 1, 1.0f);
        // A muted play returns -1 in place of an effect id; stop and unload still go through, so
        // sounds begun before muting can be ended.
        EXPECT_EQ(id == -1, c.muted);
        audio->stopEffect(7);
        audio->unloadEffect("sounds/pop.mp3");
        std::vector<Kind> reached;
        for (const auto& request : engine::AudioEngine::getInstance()->getRequests())
            reached.push_back(request.kind);
        EXPECT_EQ(reached, c.reached) << "muted " << c.muted;
    }
    audio->setMuted(false);
    audio->playEffect("sounds/loop.mp3", 3, 1.0f);
    // The list still holds the muted row's stop and unload requests, so the new play is the last
    // entry.
    EXPECT_TRUE(engine::AudioEngine::getInstance()->getRequests().back().loop) << "the count is passed on";
}

}  // namespace
