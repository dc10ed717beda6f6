/*
 * Checks the containers, the string conversions and the reference counting that the property list
 * code builds on. There is no fixture, so each test looks after its own objects: some are left to
 * a pool, some are made with new and released by hand, and some live on the stack. The pool tests
 * follow retain counts through push and pop, where autorelease only puts a release off until the
 * pop.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <thread>

#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"
#include "qxzorb/QXString.h"

using namespace qxzorb;

// The second value for zeta replaces the first without moving the key: the count stays 2, zeta
// stays ahead of alpha, and its value is now 3.
TEST(QXDictionary, KeepsKeysInInsertionOrderAndReplacesInPlace) {
    QXDictionary* dict = QXDictionary::create();
    dict->setObject(QXString::create("1"), "zeta");
    dict->setObject(QXString::create("2"), "alpha");
    dict->setObject(QXString::create("3"), "zeta");
    ASSERT_EQ(dict->count(), 2u);
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_EQ(static_cast<QXString*>(dict->objectForKey("zeta"))->intValue(), 3);
    QXArray* keys = dict->allKeys();
    ASSERT_EQ(keys->count(), 2u);
    EXPECT_STREQ(static_cast<QXString*>(keys->objectAtIndex(1))->getCString(), "alpha");
    EXPECT_EQ(dict->objectForKey("missing"), nullptr);
}

TEST(QXString, ConvertsScalarText) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // The boolean is not derived from the number: true converts to 0 as an int and still counts as
    // true. For 1.1 the int conversion drops the fraction.
    const Case cases[] = {{"11", 11, 11.0f, true},   {"1.1", 1, 1.1f, true}, {"true", 0, 0.0f, true},
                          {"false", 0, 0.0f, false}, {"", 0, 0.0f, false},   {"-3", -3, -3.0f, true}};
    for (const Case& c : cases) {
        QXString text(c.text);
        EXPECT_EQ(text.intValue(), c.asInt) << c.text;
        EXPECT_EQ(text.floatValue(), c.asFloat) << c.text;
        EXPECT_EQ(text.boolValue(), c.asBool) << c.text;
    }
}

// Covers the difference between intValue(), which stops at the nearest end of the range, and
// checkedIntValue(), which gives no value there.
TEST(QXString, IntegersBeyondIntsRangeStopAtItsEndsAndAreNotChecked) {
    struct Case {
        const char* text;
        int asInt;
        bool inRange;
    };
    // The check concerns range, not spelling: abc gives a present 0, and 42abc gives 42 after its
    // leading blank. The numbers with 23 digits exceed 64 bits too, so they must not wrap on the
    // way to an int.
    const Case cases[] = {{"2147483647", INT_MAX, true},
                          {"-2147483648", INT_MIN, true},
                          {"2147483648", INT_MAX, false},
                          {"-2147483649", INT_MIN, false},
                          {"9223372036854775807", INT_MAX, false},
                          {"99999999999999999999999", INT_MAX, false},
                          {"-99999999999999999999999", INT_MIN, false},
                          {" 42abc", 42, true},
                          {"abc", 0, true}};
    for (const Case& c : cases) {
        QXString text(c.text);
        EXPECT_EQ(text.intValue(), c.asInt) << c.text;
        EXPECT_EQ(text.checkedIntValue(), c.inRange ? std::optional<int>(c.asInt) : std::nullopt) << c.text;
    }
}

TEST(QXPoolManager, PopReleasesAutoreleasedObjectsAndKeepsRetainedOnes) {
    QXPoolManager* pools = QXPoolManager::sharedPoolManager();
    pools->push();
    QXString* kept = QXString::create("kept");
    kept->retain();
    QXArray* array = QXArray::create();
    array->addObject(kept);
    // One reference from create(), one from retain() and one held by the array.
    EXPECT_EQ(kept->retainCount(), 3u);
    pools->pop();
    // The pool gives up its reference to the string and to the array, and the array, now freed,
    // gives up its own: 3 - 2 = 1.
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
}

// A pool one thread pushed is its own: another thread's pop leaves it alone, and another
// thread's autoreleased objects outlive its pop.
TEST(QXPoolManager, APushedPoolHoldsOnlyTheObjectsOfItsOwnThread) {
    QXPoolManager* pools = QXPoolManager::sharedPoolManager();
    QXString* mine = QXString::create("mine");
    mine->retain();
    QXString* theirs = nullptr;

    // Leaves a pool pushed by a thread that has ended, which must not get in the way of the pools
    // used below.
    std::thread([&] { pools->push(); }).join();
    pools->push();
    mine->autorelease();
    std::thread([&] {
        theirs = QXString::create("theirs");
        theirs->retain();
        // This thread has pushed no pool. If all threads shared one stack, the pop would take the
        // pool pushed above and bring mine down to 1 too early.
        pools->pop();
    }).join();
    EXPECT_EQ(mine->retainCount(), 2u) << "another thread's pop drained this thread's pool";
    pools->pop();

    EXPECT_EQ(mine->retainCount(), 1u);
    EXPECT_EQ(theirs->retainCount(), 1u) << "the other thread's object went with the pool it had pushed";
    mine->release();
    theirs->release();
}

// Past a handful of entries look-ups go through the index; it must follow every change.
TEST(QXDictionary, FindsReplacesAndRemovesInALargeTable) {
    QXDictionary dict;
    const int count = 1000;
    for (int i = 0; i < count; ++i) {
        // The dictionary ends up as the only owner, so replacing or removing an entry frees its
        // value at once.
        auto* value = new QXString(std::to_string(i));
        dict.setObject(value, "key" + std::to_string(i));
        value->release();
    }
    auto* replacement = new QXString("new");
    // 7 is not a multiple of 3, so the replaced entry survives the removals and can be checked
    // afterwards.
    dict.setObject(replacement, "key7");
    replacement->release();
    // Removes 334 of the 1000 keys, from key0 to key999, so entries at both ends and throughout
    // the table go, and the index has to stay right for the 666 that remain.
    for (int i = 0; i < count; i += 3) dict.removeObjectForKey("key" + std::to_string(i));
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
        const std::string key = "key" + std::to_string(i);
        auto* found = dynamic_cast<QXString*>(dict.objectForKey(key));
        if (i % 3 == 0) {
            EXPECT_EQ(found, nullptr) << key;
            continue;
        }
        expected.push_back(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(found->getString(), i == 7 ? "new" : std::to_string(i)) << key;
    }
    EXPECT_EQ(dict.keys(), expected);
    EXPECT_EQ(dict.objectForKey("absent"), nullptr);
}
