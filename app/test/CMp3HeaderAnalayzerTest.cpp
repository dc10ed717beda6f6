/*
 * Writes small binary assets to a temporary folder, makes that folder the resource path and asks
 * the analyser for the bit rate or duration of an asset by name. The header is found by scanning
 * for a sync, and both its position and its rate go into the duration. Failures show up as a
 * duration of 0 and mostly as text in the shared DiagnosticsRecord, which the tests search.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/utils/CMp3HeaderAnalayzer.h"
#include "kzs/CMService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

using qxServices::CMp3HeaderAnalayzer;
namespace fs = std::filesystem;

namespace {

class CMp3HeaderAnalayzerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource path is static state, so the old value is kept here and put back in
        // TearDown.
        previousAssets = KZS::CMService::getResourcePath();
        assets = fs::temp_directory_path() / ("ondi-mp3-" + std::to_string(::getpid()));
        fs::create_directories(assets);
        KZS::CMService::setResourcePath(assets.string());
    }
    void TearDown() override {
        KZS::CMService::setResourcePath(previousAssets);
        fs::remove_all(assets);
    }

    // An asset of `size` bytes: `leading` bytes of zeros, then the bytes given, then zeros.
    void writeAsset(const std::string& name, std::size_t leading, const std::string& bytes,
                    std::size_t size) {
        std::string content(leading, '\0');
        content += bytes;
        // A literal such as "\xFF\xFB\x90\x00" arrives as three bytes, because the conversion to a
        // string stops at the zero; this padding restores the fourth.
        content.resize(size, '\0');
        std::ofstream(assets / name, std::ios::binary) << content;
    }
    static bool logged(const std::string& text) {
        return KZS::DiagnosticsRecord::instance().hasLogContaining(text);
    }

    std::string previousAssets;
    fs::path assets;
};

TEST_F(CMp3HeaderAnalayzerTest, LooksUpTheBitRateOfTheFirstFrame) {
    struct Case {
        const char* what;
        unsigned char second, third;
        int bitRate;
    };
    // The upper four bits of the third byte select the rate: 0x90 gives index 9. Indexes 0 and 15
    // have no rate and come back as 65534 and 65535.
    const Case cases[] = {
        {"MPEG-1 layer III", 0xFB, 0x90, 128}, {"MPEG-1 layer II", 0xFD, 0x90, 160},
        {"MPEG-1 layer I", 0xFF, 0xE0, 448},   {"MPEG-2 layer III", 0xF3, 0x90, 80},
        {"MPEG-2 layer I", 0xF7, 0x90, 144},   {"reserved layer", 0xF9, 0x90, 288},
        {"free format", 0xFB, 0x00, 65534},    {"bad index", 0xFB, 0xF0, 65535},
    };
    for (const Case& c : cases) {
        writeAsset("sound.mp3", 3, std::string{'\xFF', char(c.second), char(c.third), '\0'}, 64);
        EXPECT_EQ(CMp3HeaderAnalayzer("sound.mp3").bitRateLookup(), c.bitRate) << c.what;
    }
}

TEST_F(CMp3HeaderAnalayzerTest, MeasuresTheFileLessAnEighthOfTheHeaderOffset) {
    // 128 kbit/s is 16000 bytes a second; the header starts at byte 80, which takes 10 off.
    writeAsset("sound.mp3", 80, "\xFF\xFB\x90\x00", 1010);
    EXPECT_FLOAT_EQ(CMp3HeaderAnalayzer("sound.mp3").getDuration(), 1000.0f / 16000.0f);
    // The logged size is that of the whole file, before the offset is taken off.
    EXPECT_TRUE(logged("file size is 1010"));
    EXPECT_TRUE(logged("bitrate is 128"));
}

TEST_F(CMp3HeaderAnalayzerTest, TheSyncIsTheUpperFourBitsAfter0xFF) {
    // 0xFF 0xE3 (its upper four bits not all set) is passed over; 0xFF 0xF3 at byte 16 is the header.
    writeAsset("sound.mp3", 0,
               std::string("\xFF\xE3\x50\x00", 4) + std::string(12, '\0') + "\xFF\xF3\x90\x00", 802);
    // 16 / 8 takes 2 off the 802 bytes, and 80 kbit/s is 10000 bytes a second, so the result is
    // 0.08 s.
    EXPECT_FLOAT_EQ(CMp3HeaderAnalayzer("sound.mp3").getDuration(), 800.0f / 10000.0f);
}

TEST_F(CMp3HeaderAnalayzerTest, GivesNoDurationWithoutAHeader) {
    // The 0xFF at byte 1 is followed by 0x10 and the one at byte 3 by padding, so neither makes a
    // sync.
    writeAsset("silence.mp3", 0, "\x12\xFF\x10\xFF", 100);
    EXPECT_EQ(CMp3HeaderAnalayzer("silence.mp3").getDuration(), 0.0f);
    EXPECT_TRUE(logged("could not find sync byte"));

    EXPECT_EQ(CMp3HeaderAnalayzer("missing.mp3").getDuration(), 0.0f);
    EXPECT_TRUE(logged("Error opening file: missing.mp3 No such file or directory"));
    writeAsset("sound.mp3", 0, "\xFF\xFB\x90\x00", 100);
    // This path leads back to the asset just written, whose header is good, so the 0 comes from
    // the name and not from the content.
    EXPECT_EQ(CMp3HeaderAnalayzer("../" + assets.filename().string() + "/sound.mp3").getDuration(), 0.0f);
}

}  // namespace
