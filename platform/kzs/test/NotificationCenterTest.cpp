/*
 * Exercises the notification center: observers register a handler under a name and a key address,
 * and post() calls those of that name in order of registration. The tests pin down what happens
 * when the list changes while a post is running, from inside a handler or from another thread.
 * Most use a center of their own, while the recorder test goes through the shared one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"

using KZS::NotificationCenter;
using KZS::NotificationData;

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    // Registers a handler that writes "<label>:<name>" into the call log.
    void observe(const std::string& name, const void* observer, const std::string& label) {
        // The label is captured by value because the handler is called long after observe() has
        // returned.
        center.addObserver(name, observer, [this, label](const std::string& posted, const NotificationData&) {
            calls.push_back(label + ":" + posted);
        });
    }

    NotificationCenter center;
    std::vector<std::string> calls;
    // Only the addresses serve as keys; the numbers are never read.
    int first = 0, second = 0, third = 0;  // observer keys
};

TEST_F(NotificationCenterTest, DeliversToObserversOfTheNameInRegistrationOrder) {
    // Registered in the opposite order to the names, so that the result shows registration order.
    // The third differs only in the case of one letter and must not be called.
    observe("LevelUp", &second, "second");
    observe("LevelUp", &first, "first");
    observe("levelUp", &third, "third");
    center.post("LevelUp", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"second:LevelUp", "first:LevelUp"}));
}

TEST_F(NotificationCenterTest, HandsOverThePayloadOrNoneWithValueZero) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString("BasicMeal", "toolId");
    std::vector<NotificationData> received;
    center.addObserver("ConsumeTool", &first,
                       [&](const std::string&, const NotificationData& data) { received.push_back(data); });
    center.post("ConsumeTool", NotificationData{payload}, &second);
    // The form without a payload still reaches the handler, with a null dictionary and value 0.
    center.post("ConsumeTool", &second);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].dictionary, payload);
    EXPECT_EQ(received[0].dictionary->valueForKey("toolId"), "BasicMeal");
    EXPECT_EQ(received[1].dictionary, nullptr);
    EXPECT_EQ(received[0].value, 0);
    EXPECT_EQ(received[1].value, 0);
    // Left until the end, as the checks above still read the payload that the pool may free.
    engine::AutoreleasePool::instance().drain();
}

TEST_F(NotificationCenterTest, RemovesOneNameOrEveryNameOfAnObserver) {
    observe("a", &first, "first");
    observe("b", &first, "first");
    observe("a", &second, "second");
    // Takes the first observer off "a" only, so it still hears "b". The call further down without
    // a name removes it everywhere.
    center.removeObserver(&first, "a");
    center.post("a", nullptr);
    center.post("b", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"second:a", "first:b"}));

    calls.clear();
    center.removeObserver(&first);
    center.removeObserver(&third);  // never registered: nothing happens
    center.post("a", nullptr);
    center.post("b", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"second:a"}));
}

TEST_F(NotificationCenterTest, AnObserverRemovedDuringAPostIsNotCalledAgainInThatPost) {
    // The handler changes the list that is being walked. In the first post the second observer is
    // skipped although it was registered when the post began, and the third is still reached. The
    // second post finds only the third.
    center.addObserver("tick", &first, [this](const std::string&, const NotificationData&) {
        calls.push_back("first");
        center.removeObserver(&first);   // itself
        center.removeObserver(&second);  // a later one
    });
    observe("tick", &second, "second");
    observe("tick", &third, "third");
    center.post("tick", nullptr);
    center.post("tick", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third:tick", "third:tick"}));
}

TEST_F(NotificationCenterTest, AnObserverAddedDuringAPostHearsTheNextPost) {
    center.addObserver("tick", &first, [this](const std::string&, const NotificationData&) {
        calls.push_back("first");
        // The size is 1 only in the very first call, so the second observer is added once. It
        // misses the running post and is heard after "first" in the next.
        if (calls.size() == 1) observe("tick", &second, "second");
    });
    center.post("tick", nullptr);
    center.post("tick", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "second:tick"}));
}

TEST_F(NotificationCenterTest, PostsFromAnotherThreadWhileObserversChange) {
    // Atomic, because the handler runs on the posting thread while the test reads the count on its
    // own.
    std::atomic<int> delivered{0};
    center.addObserver("tick", &first, [&](const std::string&, const NotificationData&) { ++delivered; });
    std::thread poster([this] {
        for (int i = 0; i < 2000; ++i) center.post("tick", nullptr);
    });
    // Adds and removes an unrelated observer during the posts. The steady first one must still get
    // all 2000, neither losing nor doubling any.
    for (int i = 0; i < 2000; ++i) {
        center.addObserver("tick", &second, [](const std::string&, const NotificationData&) {});
        center.removeObserver(&second);
    }
    // The count is final only once the thread has ended, and a thread must be joined before it is
    // destroyed.
    poster.join();
    EXPECT_EQ(delivered, 2000);
}

TEST(NotificationRecorder, KeepsPostsOfItsNamesWithThePayloadAsItWasPosted) {
    engine::Dictionary* payload = engine::Dictionary::create();
    {
        KZS::testing::NotificationRecorder recorder{"missionUpdate", "LevelUp"};
        auto* center = NotificationCenter::sharedNotificationCenter();
        // The same dictionary is changed after the first post, so the recorder has to keep a copy
        // made at the time of posting: "Consume" must still be there after "Dress" was set.
        payload->setString("Consume", "type");
        center->post("missionUpdate", NotificationData{payload}, nullptr);
        payload->setString("Dress", "type");  // posters reuse their payloads
        // Not among the recorder's names, so it must leave no trace between the two recorded
        // posts.
        center->post("other", nullptr);
        center->post("LevelUp", nullptr);

        EXPECT_EQ(recorder.names(), (std::vector<std::string>{"missionUpdate", "LevelUp"}));
        EXPECT_EQ(recorder.posts()[0].value("type"), "Consume");
        EXPECT_EQ(recorder.posts()[1].dictionary, nullptr);
        EXPECT_EQ(recorder.count("LevelUp"), 1u);
    }
    engine::AutoreleasePool::instance().drain();
    // The recorder is gone: posting its names must not reach it.
    NotificationCenter::sharedNotificationCenter()->post("LevelUp", nullptr);
}

}  // namespace
