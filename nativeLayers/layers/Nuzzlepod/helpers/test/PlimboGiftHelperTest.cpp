/*
 * Drives a PlimboGiftHelper with mocked model data and checks what it opens and which
 * notifications it posts. The fixture puts items that log their opening into a real gift box,
 * which the model hands to the helper. Tests then tap, post notifications or let time pass, and
 * compare the shared log and the recorder with the expected order. A box has to be filled and
 * selected before taps have an effect. The last two tests need no box: they exercise the helper's
 * reward queue and its plate.
 */
#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/giftboxes/PlimboGift.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PlimboGiftHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/HelperScreen.h"

namespace {

using helpertest::HelperTest;
using KZS::testing::NotificationRecorder;
using ::testing::Return;

// An item that records how it was opened: "position/index".
class RecordingItem : public GiftDecorator {
public:
    // Holds the caller's list by reference, so the items of a box write to one log in opening
    // order; the list must exist whenever open is called.
    explicit RecordingItem(std::vector<std::string>& opened)
        : GiftDecorator(100, false, 1), m_opened(opened) {}
    void open(GameCharacterInterface&, int value, const std::string& prefix,
              const std::string& suffix) override {
        // A first item with prefix First, suffix 1 and value 70 logs First/1/70. A middle item
        // gets an empty prefix, so its entry starts with the slash, as in /2/70.
        m_opened.push_back(prefix + "/" + suffix + "/" + std::to_string(value));
    }
    void calculate(int, GameCharacterInterface&, int) override {}

private:
    std::vector<std::string>& m_opened;
};

class PlimboGiftHelperTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        helper = keep(new PlimboGiftHelper(model));
        // The tests go on using helper after this release, so the object must still be held
        // through keep; the two calls cannot be swapped.
        helper->release();
        // Returns the address of the fixture's own box, so items that fill inserts later are
        // visible to the helper without setting up the mock again.
        ON_CALL(model, getPlimboGift("gold")).WillByDefault(Return(&box));
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(4));
        // This is the value that ends the expected log entries, as in Last/1/70.
        box.addExpectedBoxValue(70);
    }

    // Puts the requested number of recording items into one mandatory present. Calling it twice
    // would add a second present rather than replace the first.
    void fill(int items) {
        auto present = std::make_shared<GiftPresent>();
        present->mandatory = true;
        for (int index = 0; index < items; ++index)
            present->items.push_back(std::make_shared<RecordingItem>(opened));
        box.insert(present);
    }
    // Fills the box before selecting it, so the helper finds the items in place when the current
    // box is set.
    void start(int items, int count) {
        fill(items);
        helper->setBoxCount(count);
        helper->setCurrentBoxValue("gold", 1);
    }

    PlimboGift box{"gold"};
    PlimboGiftHelper* helper = nullptr;
    std::vector<std::string> opened;
    // Only the names listed here are recorded. PlimboGiftBegan, which one test posts itself, is
    // left out and so does not disturb the exact lists compared with names().
    NotificationRecorder recorder{"EndAllPlimbGift",
                                  "PlimboLaunchNextGift",
                                  "PlimboHand",
                                  "FirstPlimboGiftActionBegan",
                                  "PlimboGiftActionBegan",
                                  "LastPlimboGiftActionBegan",
                                  "FirstConsumableCollected",
                                  "LastConsumableCollected",
                                  "PlimboGiftFinish"};
};

// Four taps on three items: the extra tap must neither log another opening nor announce the end a
// second time. The suffix runs 1, 2, 1 over the three items.
TEST_F(PlimboGiftHelperTest, ASingleBoxOpensFirstMiddleAndLastThenAnnouncesTheEnd) {
    start(3, 1);
    for (int tap = 0; tap < 4; ++tap) helper->open();
    EXPECT_EQ(opened, (std::vector<std::string>{"First/1/70", "/2/70", "Last/1/70"}));
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"EndAllPlimbGift"});
    post("updatePlimboBox");
    EXPECT_EQ(recorder.count("PlimboGiftFinish"), 1u);
    // Ten seconds is well past the four after which an idle player would get the hint.
    wait(10);
    EXPECT_EQ(recorder.count("PlimboHand"), 0u) << "no hint after the last item of the last box";
}

TEST_F(PlimboGiftHelperTest, ADoubleBoxChainsTheNextBoxAndMarksOnlyItsLastItem) {
    start(2, 2);
    helper->open();
    helper->open();
    EXPECT_EQ(opened, (std::vector<std::string>{"First/1/70", "/2/70"}))
        << "the first box's last item is not the last";
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"PlimboLaunchNextGift"});
    // The count drops from 2 to 1 as soon as the first box is used up, before the next one is
    // reported as launched.
    EXPECT_EQ(helper->getBoxCount(), 1);
    // Reports the second box as launched; after it the positions start again at First/1, and with
    // no box left to follow, the second item is marked Last.
    post("PlimboNextGiftLaunched");
    helper->open();
    EXPECT_EQ(opened, (std::vector<std::string>{"First/1/70", "/2/70", "First/1/70", "Last/2/70"}));
}

// One idle cycle lasts seven seconds: the hand at 4, the opening at 7, the next hand at 11 and the
// next opening at 14. The waits of 3.9 and 2.9 stop just short of each step to pin down the delay.
TEST_F(PlimboGiftHelperTest, AnIdlePlayerSeesTheHandAfterFourSecondsAndTheItemOpensThreeSecondsLater) {
    start(3, 1);
    helper->initScheduler();
    wait(3.9);
    EXPECT_EQ(recorder.count("PlimboHand"), 0u);
    wait(0.1);
    EXPECT_EQ(recorder.count("PlimboHand"), 1u);
    wait(2.9);
    EXPECT_TRUE(opened.empty());
    wait(0.1);
    EXPECT_EQ(opened, std::vector<std::string>{"First/1/70"});
    wait(4);
    EXPECT_EQ(recorder.count("PlimboHand"), 2u);
    wait(3);
    EXPECT_EQ(opened.size(), 2u);

    helper->pauseScheduler();
    // Ten seconds exceed a full cycle, so a running timer would have opened the third item here.
    wait(10);
    EXPECT_EQ(opened.size(), 2u);
    helper->resumeScheduler();
    // The pause came right after an opening, so a whole cycle of 4 + 3 seconds is needed after
    // resuming.
    wait(7);
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(PlimboGiftHelperTest, PressingTheBoxNamesTheItemItWillOpen) {
    start(3, 1);
    post("PlimboGiftBegan");
    helper->open();
    post("PlimboGiftBegan");
    helper->open();
    post("PlimboGiftBegan");
    helper->open();
    // The three items are open by now, so this fourth press has nothing to name and must post
    // nothing.
    post("PlimboGiftBegan");
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"FirstPlimboGiftActionBegan", "PlimboGiftActionBegan",
                                        "LastPlimboGiftActionBegan"}));
}

TEST_F(PlimboGiftHelperTest, OpenAllOpensEveryItemLeft) {
    start(4, 1);
    helper->open();
    helper->openAllItems();
    // One item by the tap and three by openAllItems; the last of them still gets its Last prefix
    // and, as fourth item, the suffix 2.
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened.back(), "Last/2/70");
}

TEST_F(PlimboGiftHelperTest, WithoutABoxNothingHappens) {
    // A later ON_CALL takes precedence over the one in SetUp, so the helper now gets a null box.
    // start is not used, since filling the fixture's box would be pointless.
    ON_CALL(model, getPlimboGift("gold")).WillByDefault(Return(nullptr));
    helper->setBoxCount(1);
    helper->setCurrentBoxValue("gold", 1);
    helper->open();
    helper->squeeze();
    helper->openAllItems();
    post("updatePlimboBox");
    EXPECT_TRUE(recorder.posts().empty());
}

TEST_F(PlimboGiftHelperTest, RewardsComeOutInTheOrderTheyWentIn) {
    helper->insertReward({"consumable", {"soap", 2}});
    helper->insertReward({"currency", {"Coins", 30}});
    ASSERT_TRUE(helper->hasNextPendingReward());
    EXPECT_EQ(helper->getNextReward().second.first, "soap");
    // Each call removes the reward it returns: the first took the soap, so this one yields the 30
    // Coins and leaves the queue empty.
    EXPECT_EQ(helper->getNextReward().second.second, 30);
    EXPECT_FALSE(helper->hasNextPendingReward());
    KZS::testing::ExpectedAssertions expected;
    // Reading the empty queue returns a reward with an empty kind instead of failing.
    EXPECT_EQ(helper->getNextReward().first, "");
}

TEST_F(PlimboGiftHelperTest, ThePlateAnnouncesItsFirstArrivalAndASecondAfterItsLast) {
    Plate& plate = helper->getPlate();
    plate.increaseNumberOfElementsInPortion();
    EXPECT_TRUE(recorder.posts().empty()) << "an arrival on an empty plate is not the plate's";
    for (const char* item : {"soap", "duck", "ball"}) plate.insertConsumableItem(item, 1);
    plate.increaseNumberOfElementsInPortion();
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"FirstConsumableCollected"});
    plate.increaseNumberOfElementsInPortion();
    plate.increaseNumberOfElementsInPortion();
    // Together with the first arrival this makes four for three items. The surplus one must not
    // post LastConsumableCollected twice or carry over into the next portion.
    plate.increaseNumberOfElementsInPortion();
    EXPECT_TRUE(plate.isAllCollected());
    wait(0.9);
    EXPECT_EQ(recorder.count("LastConsumableCollected"), 0u);
    wait(0.1);
    EXPECT_EQ(recorder.count("LastConsumableCollected"), 1u);
    // The plate empties itself once the last arrival is announced, one second after it, which
    // makes room for a new portion.
    EXPECT_EQ(plate.getNumberOfConsumables(), 0);

    recorder.clear();
    plate.insertConsumableItem("soap", 1);
    // With a single item the same arrival is both first and last, so both notifications are due,
    // the second a second later.
    plate.increaseNumberOfElementsInPortion();
    wait(1);
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"FirstConsumableCollected", "LastConsumableCollected"}))
        << "a stray arrival earlier does not keep the next portion from finishing";
}

}  // namespace
