#include "qxzorb/PropertyListWriter.h"

#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace qxzorb {

namespace {

constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
constexpr const char* kFooter = "</plist>\n";

bool appendValue(std::string& out, const QXObject& value, int depth);

// A carriage return is written as a reference: a parser would turn a raw one into a line feed.
void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\r': out += "&#13;"; break;
            default: out += c;
        }
    }
}

void appendTextElement(std::string& out, const char* tag, const std::string& text, int depth) {
    out.append(depth, '\t');
    out.append("<").append(tag).append(">");
    appendEscaped(out, text);
    out.append("</").append(tag).append(">\n");
}

void appendOpen(std::string& out, const char* tag, int depth) {
    out.append(depth, '\t').append("<").append(tag).append(">\n");
}

void appendClose(std::string& out, const char* tag, int depth) {
    out.append(depth, '\t').append("</").append(tag).append(">\n");
}

void appendEmpty(std::string& out, const char* tag, int depth) {
    out.append(depth, '\t').append("<").append(tag).append("/>\n");
}

void appendDictionary(std::string& out, const QXDictionary& dictionary, int depth) {
    if (dictionary.count() == 0) return appendEmpty(out, "dict", depth);
    appendOpen(out, "dict", depth);
    for (const std::string& key : dictionary.keys()) {
        const std::size_t entryStart = out.size();
        appendTextElement(out, "key", key, depth + 1);
        if (!appendValue(out, *dictionary.objectForKey(key), depth + 1)) out.resize(entryStart);
    }
    appendClose(out, "dict", depth);
}

void appendArray(std::string& out, const QXArray& array, int depth) {
    if (array.count() == 0) return appendEmpty(out, "array", depth);
    appendOpen(out, "array", depth);
    for (std::size_t i = 0; i < array.count(); ++i) appendValue(out, *array.objectAtIndex(i), depth + 1);
    appendClose(out, "array", depth);
}

// False, with nothing written, for a value of no kind a property list can carry.
bool appendValue(std::string& out, const QXObject& value, int depth) {
    if (auto* text = dynamic_cast<const QXString*>(&value)) {
        appendTextElement(out, "string", text->getString(), depth);
    } else if (auto* dictionary = dynamic_cast<const QXDictionary*>(&value)) {
        appendDictionary(out, *dictionary, depth);
    } else if (auto* array = dynamic_cast<const QXArray*>(&value)) {
        appendArray(out, *array, depth);
    } else {
        qxLog(6, "QX", "Property list writer: skipped a value that is no string, array or dictionary");
        return false;
    }
    return true;
}

}  // namespace

std::string PropertyListWriter::toText(const QXDictionary& dictionary) { return document(dictionary); }

std::string PropertyListWriter::toText(const QXArray& array) { return document(array); }

std::string PropertyListWriter::document(const QXObject& root) {
    std::string out = kHeader;
    appendValue(out, root, 0);
    out += kFooter;
    return out;
}

}  // namespace qxzorb
