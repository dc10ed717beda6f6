#pragma once

#include <string>

namespace qxzorb {

class QXArray;
class QXDictionary;
class QXObject;

// Writes SDK values as XML property-list documents that PropertyListReader and standard
// readers read back into an equal tree. A QXString is written as the element of its kind;
// one whose text that element cannot carry is written as a <string>. Text XML cannot
// carry (control characters, broken UTF-8, U+FFFE and U+FFFF) is written as U+FFFD. Each
// such change is logged with the key it happened under. A key holding such text is left out
// with its value, with an error naming it: replaced, two keys could become one.
class PropertyListWriter {
public:
    // Empty, with the reason logged, when the values nest deeper than the reader reads.
    static std::string toText(const QXDictionary& dictionary);
    static std::string toText(const QXArray& array);

private:
    static std::string document(const QXObject& root);
};

}  // namespace qxzorb
