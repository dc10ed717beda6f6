/*
 * Checks how a gift box is read from a property list, how its content is drawn and paid for from a
 * budget, and what opening it announces. Small structs describe items and presents, and text
 * helpers turn them into a section for the model. A test then prepares the box, which fixes the
 * quantities and lowers the budget, and opens it while a recorder collects the notifications.
 * Preparation must come before opening, and the opened count must be reset each time. Where chance
 * matters, the random generator is seeded so that a run can be repeated.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/giftboxes/PlimboGiftModel.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"

using ManagerTestSupport::parse;

namespace {

// The character as the gift boxes ask it: a level, the unlocked tools and their prices.
class GiftBoxCharacter : public GameCharacter {
public:
    int getCurrentLevel() const override { return level; }
    // The level argument is ignored here and in getToolPrice(), so a result that changes with the
    // level comes from the box's own lists.
    std::vector<std::string> getAllUnlockedTools(int) override { return unlockedTools; }
    int getToolPrice(const std::string&, int) override { return toolPrice; }

    // Public so that a test can change them between boxes. openAll() passes this level to open(),
    // while prepare() takes a level of its own, so the two can differ.
    int level = 1;
    std::vector<std::string> unlockedTools = {"Milk"};
    int toolPrice = 7;
};

// The defaults describe an item with practically no range, so a test that leaves them alone sees
// the quantity the budget gives.
struct Item {
    int min = 0;
    // The largest int, which works as no upper limit.
    int max = 2147483647;
    bool affectsBudget = true;
    // For consumables this is a percentage of the budget: 50 with a budget of 60 leaves 30 to
    // spend. For experience the quantity is multiplied by it to get the share.
    float valueFactor = 1.0f;
    // Zero means no chance, and if that holds for all items of a randomized present the first is
    // taken.
    int probability = 0;
    std::string currency = "Coins";
};

// Writes out every key, even those at their default, so a test of missing keys has to spell its
// section out by hand. The range becomes a single Levels entry.
std::string itemText(const Item& item) {
    return "<dict> <key>ItemProbability</key> <integer>" + std::to_string(item.probability) +
           "</integer> <key>ConsumableValue</key> <real>" + std::to_string(item.valueFactor) +
           "</real> <key>AffectEBV</key> " + (item.affectsBudget ? "<true/>" : "<false/>") +
           " <key>Currency</key> <string>" + item.currency +
           "</string> <key>Levels</key> <array> <dict>"
           " <key>Min</key> <integer>" +
           std::to_string(item.min) + "</integer> <key>Max</key> <integer>" + std::to_string(item.max) +
           "</integer> </dict> </array> </dict>";
}

struct Present {
    std::string kind = "Currency";
    // Starts with one default item so that a test can adjust items[0] without adding it first.
    std::vector<Item> items = {Item()};
    // Mandatory presents are taken in any case; from the others, one is drawn for the box.
    bool mandatory = true;
    bool randomized = false;
    // Decides the order of opening, lowest first, whatever the order in the section.
    int orderId = 0;
    // The chances by level. Left empty, the present has an empty LevelsProbability list.
    std::vector<int> percentages = {};
};

// The position of a Percentage in its list is what ties it to a level, so the order of the vector
// must be kept.
std::string presentText(const Present& present) {
    std::string items, percentages;
    for (const Item& item : present.items) items += itemText(item);
    for (int percentage : present.percentages)
        percentages +=
            "<dict> <key>Percentage</key> <integer>" + std::to_string(percentage) + "</integer> </dict>";
    return "<dict> <key>" + present.kind + "</key> <dict> <key>Mandatory</key> " +
           (present.mandatory ? "<true/>" : "<false/>") + " <key>RandomizedItems</key> " +
           (present.randomized ? "<true/>" : "<false/>") + " <key>orderId</key> <integer>" +
           std::to_string(present.orderId) + "</integer> <key>LevelsProbability</key> <array>" + percentages +
           "</array> <key>Items</key> <array>" + items + "</array> </dict> </dict>";
}

// A "LootCrate" section with one box "Box"; no expected box values gives the default 60.
std::string boxSection(const std::vector<Present>& presents, const std::vector<int>& expectedValues = {}) {
    std::string body, values;
    for (const Present& present : presents) body += presentText(present);
    for (int value : expectedValues)
        values += "<dict> <key>Value</key> <integer>" + std::to_string(value) + "</integer> </dict>";
    // ExpectedBoxValue is written even when it has no values, so the default budget is reached
    // through an empty list here and not through a missing key.
    return "<key>PlimboGifts</key> <dict> <key>Box</key> <dict> <key>ExpectedBoxValue</key> <array>" +
           values + "</array> <key>Presents</key> <array>" + body + "</array> </dict> </dict>";
}

class PlimboGiftTest : public ::testing::Test {
protected:
    // A successful build does not promise a box: the result is null when the section gives "Box"
    // no presents. The box belongs to the model, so the loops fetch it again after each build and
    // do not hold on to an earlier pointer.
    PlimboGift* build(const std::string& section) {
        auto plist = parse(section);
        EXPECT_TRUE(model.build(plist.get()));
        return model.getPlimboGift("Box");
    }
    // Opens every item of the box; the payloads posted, in order.
    // As the gift-box helper prepares a box: its content drawn, nothing of it opened.
    void prepare(PlimboGift& box, int level) {
        box.initBox(character, level);
        // initBox() leaves the opened count alone. Without the reset, a box that was emptied in
        // one pass of a seed loop would still count as collected in the next, and openAll() would
        // return nothing.
        box.setOpenedCount(0);
    }

    std::vector<KZS::testing::NotificationRecorder::Post> openAll(PlimboGift& box) {
        // Listens just while this call runs, so the posts of an earlier box do not mix with these.
        // They are returned by value and outlive the recorder.
        KZS::testing::NotificationRecorder recorder{"PlimboExperienceOpen", "PlimboConsumableOpen",
                                                    "PlimboCurrencyOpen"};
        int suffix = 1;
        while (!box.isCollected()) {
            // Has to be read before the item is opened, because it is true just while nothing of
            // the box has been opened.
            const std::string prefix = box.isFirstItemOnPress() ? "First" : "";
            box.nextGiftDecoration()->open(character, character.level, prefix, std::to_string(suffix));
            // Switches between 1 and 2, as 3 - 1 is 2 and 3 - 2 is 1.
            suffix = 3 - suffix;
        }
        return recorder.posts();
    }

    GiftBoxCharacter character;
    PlimboGiftModel model;
};

// The model is built four times in a row, and each build replaces what the last one left: a box
// that loses its presents is gone. ShowRewardInstant is not in the section and comes out true,
// while a section without any keys fails the build.
TEST_F(PlimboGiftTest, SettingsAndBoxesComeFromTheSection) {
    auto plist = parse("<key>Settings</key> <dict> <key>AutoCollect</key> <true/> </dict>" +
                       boxSection({Present()}) + "");
    ASSERT_TRUE(model.build(plist.get()));
    EXPECT_TRUE(model.isAutoCollectMode());
    EXPECT_TRUE(model.isShowRewardInstant());
    EXPECT_NE(model.getPlimboGift("Box"), nullptr);

    auto empty = parse(boxSection({}));
    ASSERT_TRUE(model.build(empty.get()));
    EXPECT_EQ(model.getPlimboGift("Box"), nullptr) << "a box without presents";
    auto noKeys = parse("");
    EXPECT_FALSE(model.build(noKeys.get()));

    auto wrongKind = parse("<key>PlimboGifts</key> <array/>");
    // Put in place before the build that raises the assertion. PlimboGifts of the wrong kind is
    // reported this way and still does not fail the build.
    KZS::testing::ExpectedAssertions expected;
    EXPECT_TRUE(model.build(wrongKind.get()));
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions().back().expression, "giftDict");
}

// The first present takes the whole budget of 60, which lies between 10 and 100. Nothing is left
// for the second, yet it gives its minimum of 10, so the budget ends at -10.
TEST_F(PlimboGiftTest, CoinsTakeTheBudgetLeftAndAtLeastTheirMinimum) {
    Item coins;
    coins.min = 10;
    coins.max = 100;
    Present first, second;
    first.items = {coins};
    second.items = {coins};
    // The order matters, since the present that is handled first gets the budget.
    second.orderId = 1;
    PlimboGift* box = build(boxSection({first, second}, {60}));
    ASSERT_NE(box, nullptr);
    prepare(*box, 1);
    EXPECT_EQ(box->getExpectedBoxValue(), -10);
    const auto posts = openAll(*box);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].value("plimboCurrencyQuantity"), "60");
    EXPECT_EQ(posts[1].value("plimboCurrencyQuantity"), "10");
    EXPECT_EQ(posts[0].value("plimboCurrencyItem"), "Coins");
    EXPECT_EQ(posts[0].value("notificationId"), "FirstPlimboCurrencyOpen");
    EXPECT_EQ(posts[0].value("First"), "First");
    EXPECT_EQ(posts[1].value("notificationId"), "PlimboCurrencyOpen");
    EXPECT_EQ(posts[1].value("suffix"), "2");
}

// Half of the budget of 60 is 30. At a price of 7 that buys 4, which costs 28 and leaves 32;
// capped at 3 it costs 21 and leaves 39. At a price of 100 it buys none, but 1 is given all the
// same and the budget falls to -40. A price of 0 must not be divided by, and also gives 1, at no
// cost.
TEST_F(PlimboGiftTest, ConsumableQuantityIsItsShareAtTheToolPriceCappedByTheRange) {
    const struct {
        int price;
        int max;
        const char* quantity;
        int budgetLeft;
    } cases[] = {{7, 100, "4", 32}, {7, 3, "3", 39}, {100, 100, "1", -40}, {0, 100, "1", 60}};
    for (const auto& c : cases) {
        Item item;
        item.valueFactor = 50;
        item.max = c.max;
        Present present;
        present.kind = "ConsumableItems";
        present.items = {item};
        character.toolPrice = c.price;
        PlimboGift* box = build(boxSection({present}, {60}));
        prepare(*box, 1);
        EXPECT_EQ(box->getExpectedBoxValue(), c.budgetLeft) << c.price << " " << c.max;
        const auto posts = openAll(*box);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].value("plimboConsumableQuantity"), c.quantity) << c.price << " " << c.max;
        EXPECT_EQ(posts[0].value("plimboConsumableItem"), "Milk");
    }
}

// A share too large for an int is held at the largest one, so the budget left only shrinks.
TEST_F(PlimboGiftTest, AHugeShareUsesUpTheBudgetWithoutWrappingAround) {
    // 100000000 times a factor of 50 is 5000000000, more than an int can hold, so the share stops
    // at 2147483647.
    Item experience;
    experience.min = experience.max = 100000000;
    experience.valueFactor = 50;
    Item consumables = experience;
    // The copy brings the range of the experience item along. Left at 100000000, its maximum would
    // hold the share at 200000000 for a price of 2, and the limit would not be reached.
    consumables.min = 0;
    consumables.max = 2147483647;
    consumables.valueFactor = 100;
    Present big, many;
    big.kind = "Experience";
    big.items = {experience};
    many.kind = "ConsumableItems";
    many.items = {consumables};
    many.orderId = 1;
    character.toolPrice = 2;
    const struct {
        std::vector<Present> presents;
        std::vector<int> values;
        int firstShare;
        int budgetLeft;
    } cases[] = {{{big}, {60}, 2147483647, 60 - 2147483647}, {{many}, {2147483647}, 2147483647, 0}};
    for (const auto& c : cases) {
        PlimboGift* box = build(boxSection(c.presents, c.values));
        prepare(*box, 1);
        // Reads the share of the first item without opening it.
        EXPECT_EQ(box->nextGiftDecoration()->getBudgetShare(), c.firstShare);
        EXPECT_EQ(box->getExpectedBoxValue(), c.budgetLeft);
    }
}

// Three items draw from two tools, so the third has to repeat one of them. That is why only the
// first two are compared.
TEST_F(PlimboGiftTest, OneBoxNeverGivesTheSameToolTwiceUntilTheToolsRunOut) {
    character.unlockedTools = {"Milk", "Cake"};
    Present present;
    present.kind = "ConsumableItems";
    present.items = {Item(), Item(), Item()};
    PlimboGift* box = build(boxSection({present}));
    for (long seed = 1; seed <= 10; ++seed) {
        srand48(seed);
        prepare(*box, 1);
        std::vector<std::string> tools;
        for (const auto& post : openAll(*box)) tools.push_back(post.value("plimboConsumableItem"));
        ASSERT_EQ(tools.size(), 3u);
        EXPECT_NE(tools[0], tools[1]) << seed;
    }
}

// A draw from 0 to 99 is compared with the summed percentages, the boundary included: 30 still
// takes the rare present and 31 the common one. The mandatory present stands between the two in
// the section and takes no part in the draw; its orderId of 9 puts it last.
TEST_F(PlimboGiftTest, ChanceOfThePresentsDecidesWhichOneIsTaken) {
    Present rare, common, always;
    rare.mandatory = common.mandatory = false;
    rare.percentages = {30};
    common.percentages = {70};
    rare.items[0].currency = "Gems";
    // With equal minimum and maximum the quantity is fixed and shows which of the two presents was
    // taken.
    rare.items[0].min = rare.items[0].max = 1;
    common.items[0].currency = "Gems";
    common.items[0].min = common.items[0].max = 2;
    always.items[0].currency = "Stars";
    always.orderId = 9;
    PlimboGift* box = build(boxSection({rare, always, common}));
    for (long seed = 1; seed <= 40; ++seed) {
        srand48(seed);
        // Repeats the box's own draw beforehand. It works because the generator is seeded again
        // with the same value and the choice of the present is the first number the box takes from
        // it; another draw ahead of that would upset the comparison.
        const long draw = lrand48() % 100;
        srand48(seed);
        prepare(*box, 1);
        const auto posts = openAll(*box);
        ASSERT_EQ(posts.size(), 2u) << seed;
        EXPECT_EQ(posts[0].value("plimboCurrencyQuantity"), draw <= 30 ? "1" : "2") << "draw " << draw;
        EXPECT_EQ(posts[1].value("plimboCurrencyItem"), "Stars") << "the mandatory present is always taken";
    }
}

// Neither present is mandatory and both have a chance of 0, but the box must not end up empty. The
// first present is taken, and from its randomized items the first one, which gives 5.
TEST_F(PlimboGiftTest, PresentsAndItemsWithoutChanceTakeTheFirst) {
    Present none1, none2;
    none1.mandatory = none2.mandatory = false;
    none1.percentages = {0};
    none2.percentages = {0};
    none1.randomized = true;
    Item first, second;
    first.currency = "Gems";
    first.min = first.max = 5;
    second.currency = "Gems";
    second.min = second.max = 9;
    none1.items = {first, second};
    PlimboGift* box = build(boxSection({none1, none2}));
    prepare(*box, 1);
    const auto posts = openAll(*box);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].value("plimboCurrencyQuantity"), "5");
}

// The level is the index into the list, starting at 0: 60 for level 0, 80 for level 1 and, past
// the end, the last entry again.
TEST_F(PlimboGiftTest, LevelsBeyondTheListsTakeTheLastEntryAndEmptyListsTheDefaults) {
    Present present;
    present.items = {Item()};
    PlimboGift* box = build(boxSection({present}, {60, 80}));
    EXPECT_EQ(box->getExpectedBoxValueByLevel(0), 60);
    EXPECT_EQ(box->getExpectedBoxValueByLevel(1), 80);
    EXPECT_EQ(box->getExpectedBoxValueByLevel(30), 80);

    // Written by hand to leave out the keys that the helpers fill in. Without Mandatory neither
    // present is mandatory, so one of them is drawn, and the seeds below give both a chance to
    // come up.
    auto plist = parse(
        "<key>PlimboGifts</key> <dict> <key>Box</key> <dict> <key>Presents</key> <array> <dict> "
        "<key>Experience</key>"
        " <dict> <key>Items</key> <array> <dict> <key>AffectEBV</key> <true/> </dict> </array> </dict> "
        "</dict>"
        " <dict> <key>Currency</key> <dict> <key>Items</key> <array> <dict> <key>AffectEBV</key> <true/> "
        "</dict>"
        " </array> </dict> </dict> </array> </dict> </dict>");
    ASSERT_TRUE(model.build(plist.get()));
    PlimboGift* bare = model.getPlimboGift("Box");
    EXPECT_EQ(bare->getExpectedBoxValueByLevel(3), 60);
    for (long seed = 1; seed <= 10; ++seed) {
        srand48(seed);
        prepare(*bare, 3);
        const auto posts = openAll(*bare);
        ASSERT_EQ(posts.size(), 1u) << "one of the two presents";
        if (posts[0].name == "PlimboCurrencyOpen")
            EXPECT_EQ(posts[0].value("plimboCurrencyQuantity"), "60") << "the default budget, no range";
        else
            EXPECT_GE(std::stol(posts[0].value("plimboExperienceQuantity")), 1);
    }
}

// The section lists the presents in the opposite order to their orderId, so the order of opening
// cannot come from the list. A range of 0 to 0 still gives 1.
TEST_F(PlimboGiftTest, ItemsOpenInOrderAndTheBoxReportsItsEnd) {
    Present late, early;
    late.orderId = 5;
    late.items[0].currency = "Gems";
    late.items[0].min = late.items[0].max = 3;
    early.kind = "Experience";
    early.orderId = 2;
    early.items[0].min = early.items[0].max = 0;
    PlimboGift* box = build(boxSection({late, early}));
    prepare(*box, 1);
    EXPECT_EQ(box->getNumberOfDecorations(), 2);
    EXPECT_TRUE(box->isFirstItemOnPress());
    EXPECT_FALSE(box->isLastItemOnPress());

    KZS::testing::NotificationRecorder finish{"PlimboGiftFinish"};
    // update() announces the end of the box once all items are opened. This early call shows that
    // it stays silent before that.
    box->update();
    EXPECT_EQ(finish.count("PlimboGiftFinish"), 0u);
    const auto posts = openAll(*box);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].name, "PlimboExperienceOpen");
    EXPECT_EQ(posts[0].value("plimboExperienceQuantity"), "1") << "at least 1";
    EXPECT_EQ(posts[1].value("plimboCurrencyQuantity"), "3");
    // Counts what is still to be opened, not what the box held at first.
    EXPECT_EQ(box->getNumberOfDecorations(), 0);
    box->update();
    EXPECT_EQ(finish.count("PlimboGiftFinish"), 1u);

    // The two items opened before still count, so the freshly drawn box reads as collected until
    // the caller resets the count.
    box->initBox(character, 1);
    EXPECT_EQ(box->getOpenedCount(), 2) << "preparing leaves the opened count to the caller";
    EXPECT_TRUE(box->isCollected());
    box->setOpenedCount(0);
    EXPECT_TRUE(box->isFirstItemOnPress()) << "reset by the caller, the box starts unopened";
    EXPECT_FALSE(box->isCollected());
}

}  // namespace
