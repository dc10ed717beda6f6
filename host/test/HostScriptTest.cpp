/*
 * Checks how a host script's text becomes a list of steps, and what is reported when it does not.
 * The tests hand short scripts to HostScript::parse and look at the command, words, numbers and
 * line of the steps it fills in, or at the error text when it returns false. One table pins the
 * refusal messages word for word, so a changed message or limit in the parser has to be changed
 * there too. The last tests cover the header that names the asset set, first from a text and then
 * through HostScript::load from a file on disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/HostScript.h"

namespace {

// The script has twelve lines. The opening comment and the blank third line give no step, which
// leaves the ten checked below.
TEST(HostScriptTest, StepsAreReadWithTheirLinesAndCommentsAndBlankLinesAreSkipped) {
    std::vector<HostStep> steps;
    std::string error;
    ASSERT_TRUE(HostScript::parse(
        "# a script\nwait 0.5\n\ntouch startApp  # the button\ntouch 10 20\n"
        "drag 1 2 3 4\nexpect userdata numOfSessions 2\nexpect absent debugPlayer\nrestart\n"
        "expect bar Hunger 42\nstart froskScene 4\nexpect drawn mapButton\n",
        steps, error))
        << error;
    // A fatal check, because the lines below index up to steps[9] and would read past the end of a
    // shorter list.
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_FLOAT_EQ(steps[0].numbers[0], 0.5f);
    // The comment after the name is cut off together with the spaces before it, leaving one word.
    // The other form of touch, with two numbers, is the next step.
    EXPECT_EQ(steps[1].words, std::vector<std::string>{"startApp"});
    EXPECT_FLOAT_EQ(steps[2].numbers[1], 20);
    // The words of an expect step begin with the kind of expectation, here absent, and its
    // arguments follow.
    EXPECT_EQ(steps[5].words, (std::vector<std::string>{"absent", "debugPlayer"}));
    EXPECT_EQ(steps[6].command, "restart");
    EXPECT_EQ(steps[7].words, (std::vector<std::string>{"bar", "Hunger", "42"}));
    // Numbers share their index with the words: froskScene is at 0, so the room 4 is at 1,
    // although the word before it is no number.
    EXPECT_FLOAT_EQ(steps[8].numbers[1], 4);
    EXPECT_EQ(steps[9].words, (std::vector<std::string>{"drawn", "mapButton"}));
}

TEST(HostScriptTest, ALabelAndTheCloudDataCanBeExpectedAndATextTyped) {
    std::vector<HostStep> steps;
    std::string error;
    ASSERT_TRUE(HostScript::parse(
        "expect text 2:food\nexpect clouddata ExtendedTutorialStatus passed\ntype Bubbles\n", steps, error))
        << error;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[2].words, std::vector<std::string>{"Bubbles"});
    // The colon does not split the word, so 2:food arrives whole.
    EXPECT_EQ(steps[0].words, (std::vector<std::string>{"text", "2:food"}));
    EXPECT_EQ(steps[1].words, (std::vector<std::string>{"clouddata", "ExtendedTutorialStatus", "passed"}));
}

// The value after a game event is optional: success comes with 12 here, failNoPlayon with nothing,
// and both are accepted.
TEST(HostScriptTest, AMiniGameEventIsReadWithItsValue) {
    std::vector<HostStep> steps;
    std::string error;
    ASSERT_TRUE(HostScript::parse("game success 12\ngame failNoPlayon\n", steps, error)) << error;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].words, (std::vector<std::string>{"success", "12"}));
    EXPECT_EQ(steps[1].words, std::vector<std::string>{"failNoPlayon"});
}

// One accepted line for several kinds of device event and of expectation. The refused forms of the
// same commands are in the table of the next test.
TEST(HostScriptTest, TheDevicesEventsAndTheirExpectationsAreRead) {
    std::vector<HostStep> steps;
    std::string error;
    ASSERT_TRUE(
        HostScript::parse("sdk ready\nvideo success\nad failed genericLocation timeout\n"
                          "campaign GemsToCoins1 30 Gems\nsocial failed\nwebview link rate\n"
                          "gallery refused\n"
                          "expect log QxAnalytics  gameLoaded: {\"sceneDuration\": 2,\n"
                          "expect text $  50\nexpect posted showAppRater 1\n"
                          "expect sound tutorialFx/coinFly.mp3 playing\nexpect music paused\n",
                          steps, error))
        << error;
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[2].words, (std::vector<std::string>{"failed", "genericLocation", "timeout"}));
    // The amount sits between two names, so 30 is at index 1, after GemsToCoins1 at 0.
    EXPECT_FLOAT_EQ(steps[3].numbers[1], 30);
    EXPECT_EQ(steps[6].command, "gallery");
    // After the kind, the whole text is a single word, with its quotes, colon and brace untouched.
    // The two spaces before gameLoaded in the script have become one.
    EXPECT_EQ(steps[7].words,
              (std::vector<std::string>{"log", "QxAnalytics gameLoaded: {\"sceneDuration\": 2,"}))
        << "the rest of the line, one space between words";
    // A label's text is joined the same way: the two spaces in the script shrink to one, so an
    // expected text cannot ask for a double space.
    EXPECT_EQ(steps[8].words, (std::vector<std::string>{"text", "$ 50"}));
    // The count follows posted and showAppRater, which puts it at index 2.
    EXPECT_FLOAT_EQ(steps[9].numbers[2], 1);
}

TEST(HostScriptTest, ABadLineStopsWithItsNumberAndTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Some neighbouring cases show which check answers first. 1e39 is beyond a float's largest
    // value, about 3.4e38, and 1e-50 is below its smallest, so both are out of range, as is inf.
    // nan and hexadecimal forms such as 0x10 are no numbers at all. For touch, a coordinate that
    // is no number gives the message about the point, but in "touch 1e39 nan" the range error of
    // the first coordinate wins.
    const Case cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown step \"jump\""},
        {"wait soon\n", "line 1: \"soon\" is not a number"},
        {"wait -1\n", "line 1: a time cannot be negative"},
        {"touch\n", "line 1: wrong number of arguments for touch"},
        {"touch 10 up\n", "line 1: a point needs two numbers"},
        {"drag 1 2 3\n", "line 1: wrong number of arguments for drag"},
        {"expect colour red\n", "line 1: nothing to expect of \"colour\""},
        {"expect node a b\n", "line 1: wrong number of arguments for expect node"},
        {"expect absent a b\n", "line 1: wrong number of arguments for expect absent"},
        {"expect stage a b\n", "line 1: wrong number of arguments for expect stage"},
        {"expect hidden a b\n", "line 1: wrong number of arguments for expect hidden"},
        {"back now\n", "line 1: wrong number of arguments for back"},
        {"type\n", "line 1: wrong number of arguments for type"},
        {"expect clouddata key\n", "line 1: wrong number of arguments for expect clouddata"},
        {"start ondiScene\n", "line 1: no scene \"ondiScene\" to start"},
        {"start froskScene kitchen\n", "line 1: \"kitchen\" is not a number"},
        {"game\n", "line 1: wrong number of arguments for game"},
        {"game over\n", "line 1: no game event \"over\""},
        {"video later\n", "line 1: no video event \"later\""},
        {"video ready now\n", "line 1: wrong number of arguments for video"},
        {"ad loaded\n", "line 1: wrong number of arguments for ad loaded"},
        {"ad configuration sessionStart\n", "line 1: wrong number of arguments for ad configuration"},
        {"social connected 7\n", "line 1: wrong number of arguments for social connected"},
        {"webview link\n", "line 1: wrong number of arguments for webview link"},
        {"gallery lost\n", "line 1: no gallery event \"lost\""},
        {"campaign GemsToCoins1 30\n",
         "line 1: a campaign offers a product, or an exchange with its amount and currency"},
        {"campaign GemsToCoins1 many Gems\n", "line 1: \"many\" is not a number"},
        {"campaign GemsToCoins1 2.5 Gems\n", "line 1: an amount is a whole number"},
        {"expect posted showAppRater\n", "line 1: wrong number of arguments for expect posted"},
        {"expect posted showAppRater once\n", "line 1: \"once\" is not a number"},
        {"expect posted showAppRater -1\n", "line 1: a count is a whole number"},
        {"expect log\n", "line 1: wrong number of arguments for expect"},
        {"expect sound coinFly.mp3\n", "line 1: wrong number of arguments for expect sound"},
        {"expect sound coinFly.mp3 loud\n", "line 1: a sound is playing or stopped, not \"loud\""},
        {"expect music stopped\n", "line 1: the music is playing, paused or none, not \"stopped\""},
        {"wait nan\n", "line 1: \"nan\" is not a number"},
        {"wait inf\n", "line 1: \"inf\" is out of range"},
        {"wait 4000\n", "line 1: a wait is at most 3600 seconds"},
        {"background 1e13\n", "line 1: a time in the background is at most 1e12 seconds"},
        {"background 1e-50\n", "line 1: \"1e-50\" is out of range"},
        {"touch 1e39 nan\n", "line 1: \"1e39\" is out of range"},
        {"touch 10 nan\n", "line 1: a point needs two numbers"},
        {"drag 0 0 1 -inf\n", "line 1: \"-inf\" is out of range"},
        {"drag 0 0 1 1 -0.5\n", "line 1: a time cannot be negative"},
        {"start froskScene 2.5\n", "line 1: a room is a whole number from 0 to 100"},
        {"start froskScene 1e39\n", "line 1: \"1e39\" is out of range"},
        {"picture a/b\n", "line 1: a picture's name is a file name, not \"a/b\""},
        {"picture ..\n", "line 1: a picture's name is a file name, not \"..\""},
        {"wait 0x10\n", "line 1: \"0x10\" is not a number"},
        {"touch -0X1p3 5\n", "line 1: a point needs two numbers"},
        {"touch 769 5\n", "line 1: a point is within the 768 x 1024 screen"},
        {"touch 5 -0.5\n", "line 1: a point is within the 768 x 1024 screen"},
        {"drag 0 0 10 1025\n", "line 1: a point is within the 768 x 1024 screen"},
        {"drag 0 0 1 1 4000\n", "line 1: a drag is at most 3600 seconds"},
        {"expect drawn a b\n", "line 1: wrong number of arguments for expect drawn"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message left by one case cannot satisfy the comparison of
        // the next.
        std::vector<HostStep> steps;

        std::string error;
        // Neither check is fatal, so one failing case does not hide those after it. The script's
        // text in the output tells which case failed.
        EXPECT_FALSE(HostScript::parse(c.text, steps, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(HostScriptTest, AWordWithANulCharacterIsRefused) {
    using namespace std::string_literals;
    // The s suffix keeps the characters after the NUL. As a plain C string the first script would
    // end at "wait 0.5" and be a valid step. The letters z and a are not octal digits, so the
    // escape ends right after the 0.
    const std::pair<std::string, std::string> cases[] = {
        {"wait 0.5\0zzz\n"s, "line 1: a word holds a NUL character"},
        {"wait 1\ntouch st\0art\n"s, "line 2: a word holds a NUL character"},
    };
    for (const auto& c : cases) {
        std::vector<HostStep> steps;
        std::string error;
        EXPECT_FALSE(HostScript::parse(c.first, steps, error)) << c.second;
        EXPECT_EQ(error, c.second);
    }
}

// Both limits are inclusive: x runs from 0 to 768 and y from 0 to 1024, while 769 and 1025 are
// refused in the table above. The drag's fifth number is its time, and 0 is accepted.
TEST(HostScriptTest, APointOnTheScreensEdgeIsOnTheScreen) {
    std::vector<HostStep> steps;
    std::string error;
    EXPECT_TRUE(HostScript::parse("touch 0 0\ntouch 768 1024\ndrag 768 0 0 1024 0\n", steps, error)) << error;
}

// The space after the colon is optional, and the name ends with the line or the text. A header on
// the second line does not count, so the last case falls back to sample.
TEST(HostScriptTest, TheFirstLineNamesTheAssetSet) {
    EXPECT_EQ(HostScript::assetSet("# assets: frosk-tester\nwait 1\n"), "frosk-tester");
    EXPECT_EQ(HostScript::assetSet("# assets:tester"), "tester");
    EXPECT_EQ(HostScript::assetSet("wait 1\n# assets: tester\n"), "sample");
}

// The three bytes EF BB BF are the UTF-8 byte order mark. Left in place, they would stand before
// the # and the first line would no longer begin as a comment.
TEST(HostScriptTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string path = ::testing::TempDir() + "host-script-bom.txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // load opens the path. The # is no hexadecimal digit and therefore ends the last escape.
    std::ofstream(path) << "\xEF\xBB\xBF# assets: tester\nwait 1\n";
    std::vector<HostStep> steps;
    std::string assets;
    std::string error;
    ASSERT_TRUE(HostScript::load(path, steps, assets, error)) << error;
    EXPECT_EQ(assets, "tester");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].command, "wait");
    std::remove(path.c_str());
}

}  // namespace
