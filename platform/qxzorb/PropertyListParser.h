#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qxzorb/QXString.h"
#include "qxzorb/ValueArena.h"

namespace qxzorb {

class QXArray;
class QXDictionary;
class QXObject;

// One pass over property-list XML that builds the values as it goes, with no document tree
// in between: the text is read in place and only the values stay in memory.
class PropertyListParser {
public:
    // Deeper documents are refused rather than risking the stack; the root value is level 1.
    static constexpr int kMaxDepth = 512;

    PropertyListParser(const char* text, std::size_t length);

    // The root value, one reference held by the caller; null when the text is no property
    // list, with the reason in error().
    QXObject* parse();
    const std::string& error() const;

private:
    struct Tag {
        const char* start = nullptr;
        std::string_view name;
        bool empty = false;  // <name/>
    };

    QXObject* readValue(int depth);
    QXObject* readScalar(const Tag& tag, QXString::Kind kind);
    QXObject* readBoolean(const Tag& tag);
    QXDictionary* readDictionary(const Tag& tag, int depth);
    QXArray* readArray(const Tag& tag, int depth);
    // The contents up to the end tag, onto m_entries or m_items.
    bool readEntries(const Tag& tag, int depth);
    bool readItems(const Tag& tag, int depth);
    void dropEntriesFrom(std::size_t first);
    void dropItemsFrom(std::size_t first);
    // The text of a scalar element up to its end tag: text, references and character data.
    // Plain text is left in place in the document; the rest is put together in m_text.
    bool readText(const Tag& tag, std::string_view& text);
    bool readMixedText(const Tag& tag);
    bool readReference(std::string& text);
    bool readCharacterData(std::string& text);
    void appendLines(std::string& text, const char* from, const char* to);

    bool readStartTag(Tag& tag);
    bool readEndTag(const Tag& tag);
    // Skips white space, comments and processing instructions; false on one left open.
    bool skipMisc();
    bool skipProlog();
    bool skipDocumentType();
    // Moves past the terminator of the construct that starts here with `opener`.
    bool skipPast(const char* opener, const char* terminator, const char* what);
    // After skipMisc inside `owner`: true at a tag; false, with the error set, at text or the end.
    bool atMarkup(const Tag& owner);
    bool atEndTag() const;
    bool startsWith(const char* prefix) const;

    bool fail(const std::string& reason, const char* at);
    bool fail(const std::string& reason);
    std::string describe(const Tag& tag) const;

    ValueArena m_arena;  // the document's values, in blocks
    const char* m_begin;
    const char* m_at;
    const char* m_end;
    std::string m_text;                                        // reused for every mixed text
    std::vector<std::pair<std::string, QXObject*>> m_entries;  // of the dictionaries open, innermost last
    std::vector<QXObject*> m_items;                            // of the arrays open, innermost last
    std::string m_error;
};

}  // namespace qxzorb
