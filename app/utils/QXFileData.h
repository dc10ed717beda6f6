#pragma once

#include <memory>
#include <string>

// The whole content of an asset file, read through the engine's file utilities and owned
// here. A file that cannot be read leaves no buffer and a size of 0.
class QXFileData {
public:
    QXFileData(const std::string& path, const char* mode);

    // Releases the held content, then reads path; true when a buffer was obtained.
    bool reset(const std::string& path, const char* mode);

    long getSize() const { return m_buffer ? m_size : 0; }
    unsigned char* getBuffer() const { return m_buffer.get(); }

private:
    std::unique_ptr<unsigned char[]> m_buffer;
    long m_size = 0;
};
