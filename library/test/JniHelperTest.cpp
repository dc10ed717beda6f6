/*
 * Checks the JNI helper against a real VM: lookups, singletons, exception clearing and string
 * conversion. The failing paths matter most, since a Java exception left pending would spoil the
 * JNI calls that come after it. Local references are held in LocalRef, and raw handles are
 * borrowed from it for the length of a call.
 */
#include <gtest/gtest.h>

#include <string>

#include "BridgeTest.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/jni/JniHelper.h"

namespace {

using KZS::JniHelper;
using KZS::LocalRef;

const char* const kService = "com/quenlor/zorbkit/services/GameLevelData";

class JniHelperTest : public BridgeTest {};

TEST_F(JniHelperTest, AMissingClassOrMethodIsNullWithNothingPending) {
    EXPECT_FALSE(JniHelper::findClass(env, "com/quenlor/NoSuchService"));
    LocalRef<jclass> service = JniHelper::findClass(env, kService);
    ASSERT_TRUE(service);
    EXPECT_EQ(JniHelper::getMethod(env, service.get(), "noSuchMethod", "()V"), nullptr);
    // The name exists but the descriptor does not match. JNI looks a method up by both, so this
    // counts as missing.
    EXPECT_EQ(JniHelper::getMethod(env, service.get(), "getDataFileContent", "()V"), nullptr)
        << "wrong signature";
    EXPECT_EQ(JniHelper::getStaticMethod(env, service.get(), "getDataFileContent",
                                         "(Ljava/lang/String;)Ljava/lang/String;"),
              nullptr)
        << "an instance method found as a static one";
    EXPECT_NE(JniHelper::getMethod(env, service.get(), "getDataFileContent",
                                   "(Ljava/lang/String;)Ljava/lang/String;"),
              nullptr);
}

TEST_F(JniHelperTest, GetSingletonGivesOneObjectPerClass) {
    LocalRef<jclass> service = JniHelper::findClass(env, kService);

    LocalRef<jobject> first = JniHelper::getSingleton(env, service.get());
    LocalRef<jobject> second = JniHelper::getSingleton(env, service.get());

    ASSERT_TRUE(first);
    EXPECT_TRUE(env->IsInstanceOf(first.get(), service.get()));
    EXPECT_TRUE(env->IsSameObject(first.get(), second.get()));
}

TEST_F(JniHelperTest, GetSingletonIsNullWhenTheRegistryHasNoneOrThrows) {
    LocalRef<jclass> service = JniHelper::findClass(env, kService);

    // The answer is keyed by the simple class name, without its package. Null and a thrown
    // exception must look the same to the caller; only the throw leaves its message in the record.
    StandIns::answerNull("SingletonRegistry", "GameLevelData");
    EXPECT_FALSE(JniHelper::getSingleton(env, service.get()));
    StandIns::answerThrow("SingletonRegistry", "GameLevelData", "no services yet");
    EXPECT_FALSE(JniHelper::getSingleton(env, service.get()));

    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("no services yet"));
}

TEST_F(JniHelperTest, ClearExceptionTracesWhatWasThrownAndClearsIt) {
    // With nothing pending the result is false, so a caller can use it as its test for failure.
    EXPECT_FALSE(JniHelper::clearException(env, "Test"));
    LocalRef<jclass> failure = JniHelper::findClass(env, "java/lang/IllegalStateException");
    env->ThrowNew(failure.get(), "broken");

    EXPECT_TRUE(JniHelper::clearException(env, "Test"));

    EXPECT_FALSE(env->ExceptionCheck());
    const auto& last = KZS::DiagnosticsRecord::instance().logs().back();
    EXPECT_EQ(last.tag, "Test");
    EXPECT_EQ(last.text, "Java exception: java.lang.IllegalStateException: broken");
}

TEST_F(JniHelperTest, StringsRoundTripAsUtf8) {
    LocalRef<jstring> text = JniHelper::newString(env, "Grüße");

    // Java counts UTF-16 units: the two non-ASCII letters take two bytes each in UTF-8, so seven
    // bytes become five units.
    EXPECT_EQ(env->GetStringLength(text.get()), 5);
    EXPECT_EQ(JniHelper::copyString(env, text.get()), "Grüße");
    EXPECT_EQ(JniHelper::copyString(env, nullptr), "");
}

// Java's own UTF-8 form writes NUL as C0 80 and a character past U+FFFF as two surrogate
// halves; neither is standard UTF-8, which every store and reader of ours expects.
TEST_F(JniHelperTest, StringsCrossAsStandardUtf8) {
    // An "a", a NUL, the surrogate pair of U+1F600 and a lone high surrogate. The pair becomes one
    // four-byte sequence and the lone half becomes U+FFFD, written EF BF BD.
    const jchar units[] = {'a', 0, 0xD83D, 0xDE00, 0xD83D};
    LocalRef<jstring> fromJava(env, env->NewString(units, 5));
    // The explicit length keeps the NUL, at which a plain literal would end.
    EXPECT_EQ(JniHelper::copyString(env, fromJava.get()),
              std::string("a\0", 2) + "\xF0\x9F\x98\x80" + "\xEF\xBF\xBD");

    // C3 opens a two-byte sequence that never finishes, so it becomes U+FFFD. With two units for
    // the emoji and one for the space, that makes four.
    LocalRef<jstring> toJava = JniHelper::newString(env, "\xF0\x9F\x98\x80 \xC3");
    ASSERT_EQ(env->GetStringLength(toJava.get()), 4);
    jchar back[4] = {};
    env->GetStringRegion(toJava.get(), 0, 4, back);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(back), 4), u"\U0001F600 \uFFFD");
}

}  // namespace
