/*
 * Constructor and later reloads share one loading path.
 */
#include "app/utils/QXFileData.h"

#include "engine/base/FileUtils.h"

QXFileData::QXFileData(const std::string& path, const char* mode) { reset(path, mode); }

bool QXFileData::reset(const std::string& path, const char* mode) {
    // The old buffer goes before the read, so two files are never held together.
    m_buffer.reset();
    m_size = 0;
    m_buffer.reset(engine::FileUtils::getInstance()->getFileData(path, mode, &m_size));
    return m_buffer != nullptr;
}
