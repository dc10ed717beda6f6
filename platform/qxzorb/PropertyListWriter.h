#pragma once

#include <string>

namespace qxzorb {

class QXArray;
class QXDictionary;
class QXObject;

// Writes SDK values as XML property-list documents that PropertyListReader reads back
// into an equal tree. Every QXString is written as a <string>.
class PropertyListWriter {
public:
    static std::string toText(const QXDictionary& dictionary);
    static std::string toText(const QXArray& array);

private:
    static std::string document(const QXObject& root);
};

}  // namespace qxzorb
