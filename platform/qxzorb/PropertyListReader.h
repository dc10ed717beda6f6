#pragma once

#include <cstddef>

namespace qxzorb {

class QXObject;

// Turns XML property-list documents into SDK values: dictionaries (keys in document
// order), arrays, and a QXString holding the text of every scalar and its kind.
class PropertyListReader {
public:
    // How reading a file went: a file that could not be read is not a malformed one.
    enum class FileStatus { Read, Missing, Unreadable, Malformed };

    // The document's root value, autoreleased; null, with the reason logged, when the
    // text is not a readable property list.
    static QXObject* readText(const char* text, std::size_t length);
    // As readText, for the document in the file at `path`.
    static QXObject* readFile(const char* path);
    static QXObject* readFile(const char* path, FileStatus& status);
};

}  // namespace qxzorb
