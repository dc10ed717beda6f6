/*
 * Checks the property bag that layout nodes carry: what it answers for absent names, how a value
 * stored as one type reads as another, how text is split, how names are listed, and how recorded
 * sounds are stopped. Each test gets a fresh bag from the fixture. The sound test also swaps in a
 * recording audio engine through a static pointer, which it has to put back itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "kzs/view/AudioEngineInterface.h"
#include "kzs/view/CCBDynamicProperties.h"

namespace {

class PropertiesTest : public ::testing::Test {
protected:
    // Strings made with create belong to the autorelease pool, so draining it here keeps them from
    // piling up across tests.
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    CCBDynamicProperties properties;
};

TEST_F(PropertiesTest, MissingNamesAnswerNeutralValues) {
    EXPECT_FALSE(properties.hasProperty("toolId"));
    EXPECT_FALSE(properties.getBoolProperty("toolId"));
    EXPECT_EQ(properties.getIntProperty("toolId"), 0);
    EXPECT_EQ(properties.getFloatProperty("toolId"), 0.0f);
    EXPECT_EQ(properties.getCCStringProperty("toolId"), nullptr);
    EXPECT_TRUE(properties.getStringsProperty("toolId", ',').empty());
}

TEST_F(PropertiesTest, TypedGetsConvertBetweenTypes) {
    properties.setProperty("flag", true);
    properties.setProperty("count", 7);
    properties.setProperty("delay", 2.5f);
    properties.setProperty("text", engine::String::create("12.75"));
    struct Case {
        const char* name;
        bool asBool;
        int asInt;
        float asFloat;
        const char* asText;
    };
    // Fractions are cut off, not rounded: 12.75 reads as 12. The 2.5 row alone would not show
    // this, since rounding to even also gives 2.
    const Case cases[] = {
        {"flag", true, 1, 1.0f, "true"},
        {"count", true, 7, 7.0f, "7"},
        {"delay", true, 2, 2.5f, "2.5"},
        {"text", true, 12, 12.75f, "12.75"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(properties.hasProperty(c.name)) << c.name;
        EXPECT_EQ(properties.getBoolProperty(c.name), c.asBool) << c.name;
        EXPECT_EQ(properties.getIntProperty(c.name), c.asInt) << c.name;
        EXPECT_FLOAT_EQ(properties.getFloatProperty(c.name), c.asFloat) << c.name;
        // The result is used without a null test, so the flag and number rows also need the bag to
        // make a string object for them.
        EXPECT_EQ(properties.getCCStringProperty(c.name)->getString(), c.asText) << c.name;
    }
}

TEST_F(PropertiesTest, TextPropertyKeepsItsOwnStringObject) {
    engine::String* id = engine::String::create("sponge");
    properties.setProperty("toolId", id);
    // Compares pointers, not text: a copy with the same characters would fail.
    EXPECT_EQ(properties.getCCStringProperty("toolId"), id);
    EXPECT_EQ(id->getReferenceCount(), 2u);  // the pool's and the bag's
}

TEST_F(PropertiesTest, SettingAgainReplacesValueAndType) {
    properties.setProperty("isTouchEnabled", engine::String::create("yes"));
    // Goes in as a bool, so reading back "false" below shows that the earlier text is gone along
    // with its type.
    properties.setProperty("isTouchEnabled", false);
    EXPECT_FALSE(properties.getBoolProperty("isTouchEnabled"));
    EXPECT_EQ(properties.getStringProperty("isTouchEnabled"), "false");
}

TEST_F(PropertiesTest, StringsPropertySplitsAtTheSeparator) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
    };
    // Empty text gives no items at all, yet an empty piece beside a separator counts: "a,b," gives
    // three items, the last one empty.
    const Case cases[] = {
        {"", {}},
        {"walk", {"walk"}},
        {"walk,jump", {"walk", "jump"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
    };
    for (const Case& c : cases) {
        properties.setProperty("onTap", engine::String::create(c.text));
        EXPECT_EQ(properties.getStringsProperty("onTap", ','), c.items) << '"' << c.text << '"';
    }
}

TEST_F(PropertiesTest, PrefixListsNamesInOrderAndToStringShowsAll) {
    // Set out of alphabetical order on purpose, as the listings must come back sorted.
    // categoriesCount lacks the dot, so the prefix "categories." leaves it out.
    properties.setProperty("categories.kitchen", 1);
    properties.setProperty("categoriesCount", 2);
    properties.setProperty("categories.bath", 3);
    properties.setProperty("name", engine::String::create("decorations"));
    EXPECT_EQ(properties.getPropertiesByPrefix("categories."),
              (std::vector<std::string>{"categories.bath", "categories.kitchen"}));
    EXPECT_TRUE(properties.getPropertiesByPrefix("x").empty());
    EXPECT_EQ(properties.toString(),
              "categories.bath=3, categories.kitchen=1, categoriesCount=2, name=decorations");
}

// Notes the ids it is told to stop, in order, and plays nothing.
class RecordingAudio : public AudioEngineInterface {
public:
    int playEffect(const char*, int, float) override { return 0; }
    void stopEffect(unsigned int effectId) override { stopped.push_back(effectId); }
    void unloadEffect(const char*) override {}
    std::vector<unsigned int> stopped;
};

TEST_F(PropertiesTest, StopAllSoundsStopsEachRecordedEffectOnce) {
    RecordingAudio audio;
    CCBDynamicProperties::m_audioEngine = &audio;
    properties.addSound("a.mp3", 4);
    properties.addSound("b.mp3", 9);
    properties.stopAllSounds();
    // The second call must find nothing left to stop; otherwise the list would read 4, 9, 4, 9.
    properties.stopAllSounds();
    // The pointer is static and audio is a local, so it must be cleared before the test returns or
    // later tests would reach a dead object.
    CCBDynamicProperties::m_audioEngine = nullptr;
    EXPECT_EQ(audio.stopped, (std::vector<unsigned int>{4, 9}));
}

}  // namespace
