/*
 * Drives in-game notifications from the request post to the banner on the screen. A request
 * becomes a record that the controller keeps in memory and in user data, with its id in a list
 * beside it; a periodic check turns a due record into an inGameNotificationDialog post and drops
 * it. The view component answers that post by opening the banner, which closes after its duration
 * or on a tap. The two sides meet through posts here, so the banner test posts the dialog itself
 * and the last test joins both.
 */
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLabelBMFont.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InGameNotificationController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InGameNotificationViewComponent.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/FeatureScreen.h"

namespace {

using featuretest::FeatureTest;

class InGameNotificationsTest : public FeatureTest {
protected:
    // Posts the fields as strings. The expiration time is absolute, in whole seconds since the
    // epoch, so inSeconds counts from the clock at the moment of the call.
    static void request(const std::string& id, const std::string& text, long long inSeconds,
                        const std::string& duration = "4", const std::string& location = "bathroom") {
        post("prepareInGameNotification",
             HelperPosts::dictionary({{"inGameNotificationId", id},
                                      {"inGameNotificationText", text},
                                      {"inGameNotificationLocation", location},
                                      {"inGameNotificationDuration", duration},
                                      {"inGameNotificationExpirationTime",
                                       std::to_string(KZS::SystemTime::secondsSinceEpoch() + inSeconds)}}));
    }
    static std::string stored(const std::string& key) {
        return KZS::UserDataCloudAdapter::instance()->get(key);
    }

    KZS::testing::NotificationRecorder fired{"inGameNotificationDialog"};
};

TEST_F(InGameNotificationsTest, RecordsSurviveARestartAndFireAtTheFirstCheckAtOrAfterTheirTime) {
    {
        InGameNotificationController controller;
        // Due at 25 s, but checks come every 10 s, so it fires at 30 s. The ^ in the text is also
        // the separator in stored records and must survive the round trip.
        request("ba", "Bath ^ time", 25);
        request("a", "Feed me 100%", 5, "6", "kitchen");
        request("a", "Feed me 100%5E", 5, "6", "kitchen");  // the newer record wins
        request("", "no id", 5);
        request("c", "", 5);
        EXPECT_EQ(stored(InGameNotificationController::kIdList), "ba^a^") << "\"a\" is not part of \"ba^\"";
    }
    // The first controller is gone by now, so what the second one holds can come from user data
    // alone.
    reloadUserData();
    InGameNotificationController controller;
    ASSERT_EQ(controller.pending().size(), 2u);
    EXPECT_EQ(controller.pending().at("ba").text, "Bath ^ time");

    wait(9.9);
    EXPECT_TRUE(fired.posts().empty());
    wait(0.1);
    ASSERT_EQ(fired.posts().size(), 1u) << "the check every 10 s";
    // The text holds a literal %5E, the percent code of ^, and must come back as written instead
    // of turning into a separator.
    EXPECT_EQ(fired.posts()[0].value("inGameNotificationText"), "Feed me 100%5E");
    EXPECT_EQ(fired.posts()[0].value("inGameNotificationLocation"), "kitchen");
    EXPECT_EQ(fired.posts()[0].value("inGameNotificationDuration"), "6");
    EXPECT_EQ(stored(InGameNotificationController::kIdList), "ba^") << "removing \"a\" leaves \"ba\" whole";
    EXPECT_EQ(stored("a"), "");

    // The check at 20 s passes over "ba", due at 25 s; the one at 30 s fires it and empties the
    // list.
    wait(20);
    ASSERT_EQ(fired.posts().size(), 2u);
    EXPECT_EQ(fired.posts()[1].value("inGameNotificationText"), "Bath ^ time");
    EXPECT_EQ(stored(InGameNotificationController::kIdList), "");
}

TEST_F(InGameNotificationsTest, RecordsWithTheSeparatorInTheirIdOrNumbersAreRefusedAndShortRecordsSkipped) {
    InGameNotificationController controller;
    request("x^y", "text", 5);
    request("d", "text", 5, "4^1");
    EXPECT_TRUE(controller.pending().empty());
    EXPECT_EQ(stored(InGameNotificationController::kIdList), "");

    // Written past the controller: a record needs four fields, text, room, duration and time, and
    // "short" has three. The new controller must drop that one and still read the record after it.
    KZS::UserDataCloudAdapter::instance()->put(InGameNotificationController::kIdList, "short^good^", false);
    KZS::UserDataCloudAdapter::instance()->put("short", "text^room^4", false);
    KZS::UserDataCloudAdapter::instance()->put("good", "text^room^4^0", false);
    InGameNotificationController reloaded;
    EXPECT_EQ(reloaded.pending().size(), 1u);
    EXPECT_EQ(reloaded.pending().count("good"), 1u);
}

TEST_F(InGameNotificationsTest, TheBannerShowsForItsDurationAndATapMovesToTheRoom) {
    writeLayout("ccb/banner.ccbi", "",
                R"({"class": "KZLabelBMFont", "properties": [{"name": "$name", "type": "string",
                     "value": "inGameNotificationTextLabel"}]})");
    engine::Node* banner = screen->loadNodeTemp("ccb/banner.ccbi", false);
    ASSERT_NE(banner, nullptr);
    screen->getView()->addChild(banner);
    InGameNotificationViewComponent component(*screen);
    KZS::testing::NotificationRecorder recorder{"InGameNotificationOpen", "InGameNotificationClose",
                                                "moveToLocationNotification"};
    auto fire = [](const std::string& text, const std::string& duration, const std::string& room) {
        post("inGameNotificationDialog", HelperPosts::dictionary({{"inGameNotificationText", text},
                                                                  {"inGameNotificationDuration", duration},
                                                                  {"inGameNotificationLocation", room}}));
    };
    fire("Hello", "3", "kitchen");
    wait(2);
    fire("Again", "3", "bedroom");  // restarts the duration
    // The second post came at 2 s, so its 3 s end at 5 s. At 4.5 s the banner is still open,
    // although the first post's duration ran out at 3 s.
    wait(2.5);
    EXPECT_TRUE(component.isOpen());
    wait(0.5);
    EXPECT_FALSE(component.isOpen());
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"InGameNotificationOpen", "InGameNotificationClose"}));
    EXPECT_EQ(recorder.posts()[0].value("notificationId"), "InGameNotificationOpen");
    auto* label = dynamic_cast<engine::Label*>(
        KZLayer::getChildByProperty(screen->getView(), "name", "inGameNotificationTextLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Again");

    recorder.clear();
    fire("Stay", "0", "bedroom");
    wait(30);
    EXPECT_TRUE(component.isOpen()) << "a duration of 0 does not close by itself";
    post("inGameNotificationTouchAreaPressed");
    // The move to the room is posted before the close.
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"InGameNotificationOpen", "moveToLocationNotification",
                                        "InGameNotificationClose"}));
    EXPECT_EQ(recorder.posts()[1].value("location"), "bedroom");
}

TEST_F(InGameNotificationsTest, TheTesterButtonRequestsAMessageForTheBathroomWithinFifteenSeconds) {
    InGameNotificationController controller;
    InGameNotificationViewComponent component(*screen);
    post("inGameTriggerPressed");
    ASSERT_EQ(controller.pending().size(), 1u);
    const InGameNotificationInfo& info = controller.pending().begin()->second;
    EXPECT_EQ(info.location, "bathroom");
    EXPECT_EQ(info.text.rfind("This is a notification ", 0), 0u);
    // Due at most 14 s from now, so the check at 10 s or the one at 20 s fires it.
    EXPECT_LE(std::stoll(info.expirationTime) - KZS::SystemTime::secondsSinceEpoch(), 14);
    // Stops at the first post, since the banner could close by itself if time ran on, and the last
    // check needs it open.
    for (int step = 0; step < 200 && fired.posts().empty(); ++step) steps(1);
    EXPECT_EQ(fired.posts().size(), 1u) << "within two checks";
    EXPECT_TRUE(component.isOpen());
}

}  // namespace
