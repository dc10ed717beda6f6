#pragma once

#include <cstdint>
#include <string>

namespace qxServices {

// Finds the first MPEG audio frame header of an asset file and estimates the play time
// from its bit rate.
class CMp3HeaderAnalayzer {
public:
    // Reads the asset at path (a name inside the asset folder).
    explicit CMp3HeaderAnalayzer(const std::string& path);

    // The frame's bit rate in kbit/s; 65534 for free format, 65535 for a bad index.
    int bitRateLookup() const;
    // Seconds of audio from the bit rate; 0 when no header was found.
    float getDuration() const;

private:
    void read(const std::string& path);
    unsigned char headerByte(int index) const;

    std::uint32_t m_header = 0;  // the four header bytes in file order, little-endian
    long m_fileSize = 0;
    long m_headerOffset = 0;
    bool m_found = false;
};

}  // namespace qxServices
