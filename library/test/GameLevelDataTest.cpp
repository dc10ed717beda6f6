/*
 * Checks how GameLevelData fetches a named property list from Java and turns it into a dictionary.
 * A request goes through ServiceManager.instance and getGameLevelData to getDataFileContent, and
 * the text that returns is parsed. StandIns plays the Java classes and can be told to answer null
 * or to throw at each of these stations. The tests compare the result, the recorded calls and the
 * traces in DiagnosticsRecord, on the main thread and on a second native one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BridgeTest.h"
#include "app/bridges/GameLevelData.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/jni/JniHelper.h"
#include "kzs/jni/VMService.h"
#include "qxzorb/QXDictionary.h"

namespace {

const char* const kConfiguration = "GameModelConfiguration";

// The whole text has to match, along with the tag and level 6, so a longer message with the same
// beginning does not count.
bool logged(const std::string& text) {
    for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
        if (line.tag == "GameLevelData" && line.level == 6 && line.text == text) return true;
    return false;
}

// The sections of the sample configuration, read straight from its file.
std::vector<std::string> sampleSections() {
    std::string path = std::string(ONDI_SAMPLE_ASSETS) + "/GameModelConfiguration.plist";
    qxzorb::QXDictionary* sample = qxzorb::QXDictionary::createWithContentsOfFile(path.c_str());
    // The placeholder keeps an unreadable sample from passing unnoticed: an empty list would equal
    // the empty sections of a failed request, this one does not.
    return sample ? sample->keys() : std::vector<std::string>{"(no sample)"};
}

class GameLevelDataTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The VM is expected to have been stored when the library was loaded, by JNI_OnLoad.
        // Without it no later check would mean anything, hence the fatal assertion.
        ASSERT_EQ(KZS::VMService::getVM(), JavaVirtualMachine::vm())
            << "loading the library handed over no VM";
        // Set before each test, because one of them takes the VM away and the setting outlasts the
        // fixture.
        GameLevelData::setVM(KZS::VMService::getVM());
    }
};

TEST_F(GameLevelDataTest, ParsesTheConfigurationTheServiceDelivers) {
    qxzorb::QXDictionary* configuration = GameLevelData::getData(kConfiguration);

    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->keys(), sampleSections());
    // The calls must come in this order, since the manager's instance is what hands out the
    // service.
    EXPECT_EQ(StandIns::calls("ServiceManager"), "instance()\ngetGameLevelData()");
    EXPECT_EQ(StandIns::calls("GameLevelData"), "getDataFileContent(GameModelConfiguration)");
    EXPECT_TRUE(logged("getData: GameModelConfiguration ----------->"));
    EXPECT_TRUE(logged("getData <----------->"));
}

// Waits for the thread to end, so the work may capture locals by reference, and what it wrote can
// be read afterwards without a lock.
void onNativeThread(const std::function<void()>& work) { std::thread(work).join(); }

TEST_F(GameLevelDataTest, WorksOnASecondNativeThreadAndDetachesItWhenItEnds) {
    std::vector<std::string> sections;
    onNativeThread([&] {
        qxzorb::QXDictionary* configuration = GameLevelData::getData(kConfiguration);
        if (configuration) sections = configuration->keys();
    });

    EXPECT_EQ(sections, sampleSections());
    EXPECT_EQ(StandIns::calls("GameLevelData"), "getDataFileContent(GameModelConfiguration)");
    // A Java thread object counts as alive while its native thread is attached. Once the worker
    // has been joined, a caller that is still alive means it was never detached.
    EXPECT_FALSE(StandIns::lastCallerAlive("GameLevelData")) << "the worker is still attached to the VM";
}

TEST_F(GameLevelDataTest, AnExceptionOnASecondNativeThreadIsClearedThere) {
    StandIns::answerThrow("GameLevelData", "getDataFileContent", "disk on fire");
    // Starts as true, so the test also fails if the worker never gets as far as the check.
    bool pending = true;
    qxzorb::QXDictionary* configuration = nullptr;
    onNativeThread([&] {
        configuration = GameLevelData::getData(kConfiguration);
        // Asked on the worker itself, because a pending exception belongs to one thread's JNIEnv
        // and the main thread would not see it.
        pending = KZS::JniHelper::getEnv()->ExceptionCheck();
    });

    EXPECT_EQ(configuration, nullptr);
    EXPECT_FALSE(pending);
}

struct Failure {
    const char* what;
    const char* service;  // the stand-in told to answer, with its method
    const char* method;
    enum { NoFile, Null, Throw, NotAPropertyList } answer;
    // Each of these must be in the log; their order and further lines are not checked.
    std::vector<std::string> traces;
};

// GoogleTest finds this by argument lookup, so it has to be in the namespace of Failure. Without
// it a parameter would be printed as raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.what; }

class GameLevelDataFailureTest : public GameLevelDataTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(GameLevelDataFailureTest, GivesNoDictionaryAndTheTrace) {
    const Failure& failure = GetParam();
    const char* name = kConfiguration;
    if (failure.answer == Failure::NoFile) name = "NoSuchFile";
    if (failure.answer == Failure::NotAPropertyList) {
        // This file is found and delivered, so the request succeeds in Java and only the parsing
        // yields no dictionary.
        StandIns::useAssetFolder(ONDI_TEST_ASSETS);
        name = "NotAPropertyList.txt";
    }
    if (failure.answer == Failure::Null) StandIns::answerNull(failure.service, failure.method);
    if (failure.answer == Failure::Throw)
        StandIns::answerThrow(failure.service, failure.method, "disk on fire");

    EXPECT_EQ(GameLevelData::getData(name), nullptr);

    for (const std::string& trace : failure.traces) EXPECT_TRUE(logged(trace)) << "missing trace: " << trace;
}

// The longer trace belongs to a failed fetch of the text, the shorter one to a service that could
// not be reached. The log is compared by whole text, so neither can stand in for the other.
const std::string kFailedCall =
    "getData(GameModelConfiguration) failed on call to GameLevelData::getDataFileContent";
const std::string kFailed = "getData(GameModelConfiguration) failed";
const std::string kThrown = "Java exception: java.lang.IllegalStateException: disk on fire";

// When the manager throws, three traces are expected: the Java exception, the failed call and the
// failed request. NotAPropertyList expects the normal closing trace instead, because nothing
// failed before parsing. The names become part of the test names, so they must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, GameLevelDataFailureTest,
    ::testing::Values(
        Failure{"MissingFile",
                "",
                "",
                Failure::NoFile,
                {"getData(NoSuchFile) failed on call to GameLevelData::getDataFileContent"}},
        Failure{"NullText", "GameLevelData", "getDataFileContent", Failure::Null, {kFailedCall}},
        Failure{"TextThrows", "GameLevelData", "getDataFileContent", Failure::Throw, {kThrown, kFailedCall}},
        Failure{"NoManager",
                "ServiceManager",
                "instance",
                Failure::Null,
                {"Call to ServiceManager.instance failed", kFailed}},
        Failure{"ManagerThrows",
                "ServiceManager",
                "instance",
                Failure::Throw,
                {kThrown, "Call to ServiceManager.instance failed", kFailed}},
        Failure{"NoService",
                "ServiceManager",
                "getGameLevelData",
                Failure::Null,
                {"Call to ServiceManager.getGameLevelData failed", kFailed}},
        Failure{"NotAPropertyList", "", "", Failure::NotAPropertyList, {"getData <----------->"}}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.what); });

TEST_F(GameLevelDataTest, WithoutAVmTracesAndGivesNothing) {
    GameLevelData::setVM(nullptr);

    EXPECT_EQ(GameLevelData::getData(kConfiguration), nullptr);

    EXPECT_TRUE(logged("failed to get JNIEnv"));
    EXPECT_TRUE(logged(kFailed));
    EXPECT_EQ(StandIns::calls("GameLevelData"), "");
}

TEST_F(GameLevelDataTest, PassesInitAndLanguageToTheService) {
    GameLevelData::init("first", "second");
    GameLevelData::setLanguage("de");

    EXPECT_EQ(StandIns::calls("GameLevelData"), "init(first, second)\nsetLanguage(de)");
    EXPECT_TRUE(logged("init: first, second ----------->"));
    EXPECT_TRUE(logged("init <-----------"));
    EXPECT_TRUE(logged("setLanguage <-----------"));
}

TEST_F(GameLevelDataTest, ASetterThatThrowsIsTracedAndCleared) {
    StandIns::answerThrow("GameLevelData", "setLanguage", "disk on fire");

    GameLevelData::setLanguage("de");

    EXPECT_TRUE(logged(kThrown));
    // The closing trace is written only after a call that succeeded, so its absence shows that the
    // setter stopped at the exception.
    EXPECT_FALSE(logged("setLanguage <-----------"));
}

}  // namespace
