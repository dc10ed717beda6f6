#include "qxzorb/PropertyListReader.h"

#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace qxzorb {

namespace {

// White space between elements is dropped by the parser, but a value that is nothing
// but white space (<string> </string>) keeps it. An element's leading text is kept as
// the element's own value rather than as a child, which saves a node per scalar.
constexpr unsigned int kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                       pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

// Deeper documents are refused rather than risking the stack.
constexpr int kMaxDepth = 512;

constexpr const char* kBlank = " \t\r\n";

QXObject* readValue(const pugi::xml_node& element, int depth, std::string& error);

bool isBlank(const char* text) { return text[std::strspn(text, kBlank)] == '\0'; }

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool named(const pugi::xml_node& element, const char* name) { return std::strcmp(element.name(), name) == 0; }

std::string describe(const pugi::xml_node& node) {
    return "<" + std::string(node.name()) + "> at offset " + std::to_string(node.offset_debug());
}

std::string describe(const pugi::xml_parse_result& parsed) {
    std::string text = parsed.description();
    if (parsed.status == pugi::status_file_not_found || parsed.status == pugi::status_io_error) return text;
    return text + " at offset " + std::to_string(parsed.offset);
}

// The first element at or after `node`; only blank text may stand between values.
pugi::xml_node elementFrom(pugi::xml_node node, std::string& error) {
    for (; node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) return node;
        if (isText(node) && !isBlank(node.value())) {
            error = "text outside a value inside " + describe(node.parent());
            return pugi::xml_node();
        }
    }
    return node;
}

// The first element inside `parent`.
pugi::xml_node firstElement(const pugi::xml_node& parent, std::string& error) {
    if (!isBlank(parent.value())) {
        error = "text outside a value inside " + describe(parent);
        return pugi::xml_node();
    }
    return elementFrom(parent.first_child(), error);
}

// The text of a scalar element: its text and character-data parts joined.
bool scalarText(const pugi::xml_node& element, std::string& text, std::string& error) {
    text = element.value();
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (isText(child)) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            error = "element " + describe(child) + " inside " + describe(element);
            return false;
        }
    }
    return true;
}

void trim(std::string& text) {
    text.erase(text.find_last_not_of(kBlank) + 1);
    text.erase(0, text.find_first_not_of(kBlank));
}

QXObject* readScalar(const pugi::xml_node& element, bool numeric, std::string& error) {
    std::string text;
    if (!scalarText(element, text, error)) return nullptr;
    if (numeric) trim(text);
    return new QXString(std::move(text));
}

QXObject* readArray(const pugi::xml_node& element, int depth, std::string& error) {
    auto* array = new QXArray();
    for (pugi::xml_node child = firstElement(element, error); child;
         child = elementFrom(child.next_sibling(), error)) {
        QXObject* value = readValue(child, depth + 1, error);
        if (!value) break;
        array->addObject(value);
        value->release();
    }
    if (error.empty()) return array;
    array->release();
    return nullptr;
}

// One entry: the <key> element `key` and the value element after it, which is returned.
pugi::xml_node readEntry(QXDictionary& dictionary, const pugi::xml_node& key, int depth, std::string& error) {
    std::string name;
    if (!named(key, "key")) {
        error = "expected <key> but found " + describe(key);
        return pugi::xml_node();
    }
    if (!scalarText(key, name, error)) return pugi::xml_node();
    pugi::xml_node valueElement = elementFrom(key.next_sibling(), error);
    if (!valueElement) {
        if (error.empty()) error = "key \"" + name + "\" has no value";
        return pugi::xml_node();
    }
    QXObject* value = readValue(valueElement, depth, error);
    if (!value) return pugi::xml_node();
    dictionary.setObject(value, name);
    value->release();
    return valueElement;
}

QXObject* readDictionary(const pugi::xml_node& element, int depth, std::string& error) {
    auto* dictionary = new QXDictionary();
    for (pugi::xml_node key = firstElement(element, error); key;
         key = elementFrom(key.next_sibling(), error)) {
        key = readEntry(*dictionary, key, depth + 1, error);
        if (!key) break;
    }
    if (error.empty()) return dictionary;
    dictionary->release();
    return nullptr;
}

QXObject* readValue(const pugi::xml_node& element, int depth, std::string& error) {
    if (depth > kMaxDepth) {
        error = "values nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return nullptr;
    }
    // Commonest kinds first.
    if (named(element, "string")) return readScalar(element, false, error);
    if (named(element, "integer") || named(element, "real")) return readScalar(element, true, error);
    if (named(element, "true")) return new QXString("true");
    if (named(element, "false")) return new QXString("false");
    if (named(element, "dict")) return readDictionary(element, depth, error);
    if (named(element, "array")) return readArray(element, depth, error);
    if (named(element, "date") || named(element, "data")) return readScalar(element, false, error);
    error = "unknown element " + describe(element);
    return nullptr;
}

// The one value inside the document's single <plist> element.
QXObject* readRoot(const pugi::xml_document& document, std::string& error) {
    pugi::xml_node plist = firstElement(document, error);
    if (!plist) {
        if (error.empty()) error = "no <plist> element";
        return nullptr;
    }
    if (!named(plist, "plist")) {
        error = "the document's root is " + describe(plist) + ", not <plist>";
        return nullptr;
    }
    pugi::xml_node other = elementFrom(plist.next_sibling(), error);
    if (other) error = "a second root element " + describe(other);
    if (!error.empty()) return nullptr;
    pugi::xml_node root = firstElement(plist, error);
    if (!root) {
        if (error.empty()) error = "<plist> holds no value";
        return nullptr;
    }
    other = elementFrom(root.next_sibling(), error);
    if (other) error = "a second value " + describe(other) + " inside <plist>";
    if (!error.empty()) return nullptr;
    return readValue(root, 1, error);
}

QXObject* readDocument(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                       const std::string& source) {
    std::string error;
    QXObject* root = nullptr;
    if (!parsed)
        error = describe(parsed);
    else
        root = readRoot(document, error);
    if (!root) {
        qxLog(6, "QX", "Could not read property list %s: %s", source.c_str(), error.c_str());
        return nullptr;
    }
    return root->autorelease();
}

}  // namespace

QXObject* PropertyListReader::readText(const char* text, std::size_t length) {
    if (!text) {
        qxLog(6, "QX", "Could not read property list: no text given");
        return nullptr;
    }
    pugi::xml_document document;
    return readDocument(document, document.load_buffer(text, length, kParseOptions), "text");
}

QXObject* PropertyListReader::readFile(const char* path) {
    if (!path) {
        qxLog(6, "QX", "Could not read property list: no file path given");
        return nullptr;
    }
    pugi::xml_document document;
    return readDocument(document, document.load_file(path, kParseOptions), std::string("file ") + path);
}

}  // namespace qxzorb
