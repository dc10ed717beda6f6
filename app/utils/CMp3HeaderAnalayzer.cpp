/*
 * Estimates how long an MP3 file plays without decoding it. The constructor runs read, which looks
 * up the asset, notes its size and scans for the first bytes that look like a frame header, then
 * packs four of them into m_header. bitRateLookup uses those bytes to pick a rate from a table,
 * and getDuration divides the file size by that rate. The estimate takes the first frame's rate as
 * valid for the whole file.
 */
#include "app/utils/CMp3HeaderAnalayzer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "kzs/CMService.h"
#include "kzs/diagnostics/Log.h"

namespace qxServices {

namespace {

// Both markers lie far above the highest real rate, 448, so they cannot be mistaken for one.
const int kFreeFormat = 65534;
const int kBadBitRate = 65535;

// kbit/s by bit-rate index; columns MPEG-1 layers I, II, III, then MPEG-2/2.5 layer I and layers II-III.
const int kBitRates[16][5] = {
    {kFreeFormat, kFreeFormat, kFreeFormat, kFreeFormat, kFreeFormat},
    {32, 32, 32, 32, 8},
    {64, 48, 40, 48, 16},
    {96, 56, 48, 56, 24},
    {128, 64, 56, 64, 32},
    {160, 80, 64, 80, 40},
    {192, 96, 80, 96, 48},
    {224, 112, 96, 112, 56},
    {256, 128, 112, 128, 64},
    {288, 160, 128, 144, 80},
    {320, 192, 160, 160, 96},
    {352, 224, 192, 176, 112},
    {384, 256, 224, 192, 128},
    {416, 320, 256, 224, 144},
    {448, 384, 320, 256, 160},
    {kBadBitRate, kBadBitRate, kBadBitRate, kBadBitRate, kBadBitRate},
};

const int kVersionMpeg1 = 3, kVersionReserved = 1;
// The layer field counts downwards: 3 is layer I, 2 is layer II and 1 is layer III.
const int kLayerI = 3, kLayerII = 2, kLayerReserved = 0;

// For the byte 0xFB the version bits are 3 and the layer bits 1, which means MPEG-1 layer III.
int versionBits(unsigned char second) { return (second >> 3) & 3; }
int layerBits(unsigned char second) { return (second >> 1) & 3; }

// After 0xFF, a byte with its upper four bits set starts a frame header.
bool continuesSync(unsigned char second) { return (second & 0xF0) == 0xF0; }

int bitRateColumn(int version, int layer) {
    // Reserved values fall back to column 0, so the result is always a valid table column.
    if (version == kVersionReserved || layer == kLayerReserved) return 0;
    if (version == kVersionMpeg1) return layer == kLayerI ? 0 : layer == kLayerII ? 1 : 2;
    return layer == kLayerI ? 3 : 4;
}

// Lets the unique_ptr in read close the file on every way out; it is not called for a null file.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

CMp3HeaderAnalayzer::CMp3HeaderAnalayzer(const std::string& path) { read(path); }

void CMp3HeaderAnalayzer::read(const std::string& path) {
    const std::string found = KZS::CMService::lookForFile(path);
    std::unique_ptr<std::FILE, FileCloser> file(found.empty() ? nullptr : std::fopen(found.c_str(), "rb"));
    if (!file) {
        // When the lookup found nothing, fopen was never called and errno says nothing about this
        // file, so ENOENT supplies the message.
        qxLog(kLogError, "QX", "Error opening file: %s %s", path.c_str(),
              std::strerror(found.empty() ? ENOENT : errno));
        return;
    }
    std::fseek(file.get(), 0, SEEK_END);
    m_fileSize = std::ftell(file.get());
    qxLog(kLogTrace, "QX", "file size is %ld", m_fileSize);
    std::rewind(file.get());
    for (int byte = std::fgetc(file.get()); byte != EOF; byte = std::fgetc(file.get())) {
        if (byte != 0xFF) continue;
        const int second = std::fgetc(file.get());
        if (second == EOF) break;
        // A byte rejected here cannot be 0xFF, which would have passed, so moving on skips no
        // possible header start.
        if (!continuesSync(static_cast<unsigned char>(second))) continue;
        // Both sync bytes have been read by now, so the header starts two bytes back.
        m_headerOffset = std::ftell(file.get()) - 2;
        unsigned char bytes[4] = {0xFF, static_cast<unsigned char>(second), 0, 0};
        if (std::fread(bytes + 2, 1, 2, file.get()) != 2) break;
        // The first file byte goes lowest, which lets headerByte(i) shift by 8 * i. The fourth is
        // made unsigned first, because shifting it by 24 as an int could reach the sign bit.
        m_header = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
        m_found = true;
        return;
    }
    qxLog(kLogError, "QX", "could not find sync byte");
}

unsigned char CMp3HeaderAnalayzer::headerByte(int index) const {
    return static_cast<unsigned char>(m_header >> (8 * index));
}

int CMp3HeaderAnalayzer::bitRateLookup() const {
    const unsigned char second = headerByte(1);
    // The upper four bits of the third byte: 0x90 gives index 9, which is 128 kbit/s for MPEG-1
    // layer III.
    const int index = headerByte(2) >> 4;
    return kBitRates[index][bitRateColumn(versionBits(second), layerBits(second))];
}

float CMp3HeaderAnalayzer::getDuration() const {
    if (!m_found) return 0.0f;
    // At 128 kbit/s one second takes 128 * 1000 * 0.125 = 16000 bytes, so 1600000 bytes with the
    // header at offset 0 last 100 seconds.
    const int bitRate = bitRateLookup();
    qxLog(kLogTrace, "QX", "bitrate is %d", bitRate);
    // The offset is scaled like the bytes of a second, not taken off whole.
    const float duration = (static_cast<float>(m_fileSize) - static_cast<float>(m_headerOffset) * 0.125f) /
                           (static_cast<float>(bitRate) * 1000 * 0.125f);
    qxLog(kLogTrace, "QX", "Duration before reduction %f", static_cast<double>(duration));
    return duration;
}

}  // namespace qxServices
