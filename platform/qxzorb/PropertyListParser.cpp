/*
 * Turns property-list XML into a tree of values by recursive descent, with one cursor, m_at,
 * shared by the steps. parse() gets past the prolog and the opening plist tag, then readValue
 * picks a reader by element name; dictionaries and arrays call it again for what they hold.
 * Finished values wait on two stacks, m_entries and m_items, until their container closes and
 * takes its share. A step that fails records the reason through fail() and returns false or null,
 * and the levels on the way out release what they had read. The cursor and the error are not
 * reset, so one parser serves one document.
 */
#include "qxzorb/PropertyListParser.h"

#include <cstring>
#include <utility>

#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/Utf8.h"

namespace qxzorb {

namespace {

// These four are the white space of XML. std::isspace would also take form feed and vertical tab.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The slash ends a name too, so a self-closing "true/" gives the name "true" and leaves the slash
// for readStartTag to see.
bool endsName(char c) { return isBlank(c) || c == '/' || c == '>'; }

// The result is a view of the same characters. Text of white space alone comes back empty, which
// readBoolean relies on.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Key and plist are missing because they are not values: where a value belongs they come out as
// Unknown, and readValue refuses them.
enum class Element { String, Integer, Real, True, False, Date, Data, Dictionary, Array, Unknown };

// One switch on the name's length instead of a chain of comparisons.
Element elementNamed(std::string_view name) {
    switch (name.size()) {
        case 4:
            if (name == "dict") return Element::Dictionary;
            if (name == "real") return Element::Real;
            if (name == "true") return Element::True;
            if (name == "date") return Element::Date;
            if (name == "data") return Element::Data;
            break;
        case 5:
            if (name == "false") return Element::False;
            if (name == "array") return Element::Array;
            break;
        case 6:
            if (name == "string") return Element::String;
            break;
        case 7:
            if (name == "integer") return Element::Integer;
            break;
        default:
            break;
    }
    // Names must match exactly, case included, so "Dict" ends up here although its length is a
    // known one.
    return Element::Unknown;
}

// Drops the reference the parser holds when the document is refused after its value.
QXObject* refuse(QXObject* value) {
    value->release();
    return nullptr;
}

}  // namespace

// The text is not copied: the cursor and the tag names point into it, so it must stay alive and
// unchanged until parsing is over.
PropertyListParser::PropertyListParser(const char* text, std::size_t length)
    : m_begin(text), m_at(text), m_end(text + length) {}

const std::string& PropertyListParser::error() const { return m_error; }

QXObject* PropertyListParser::parse() {
    // A UTF-8 byte order mark may come first. m_begin stays in front of it, so the offsets in
    // error messages count its three bytes.
    if (startsWith("\xEF\xBB\xBF")) m_at += 3;
    if (!skipProlog()) return nullptr;
    // fail() gives false, so the comma discards that and makes the result null.
    if (m_at == m_end) return fail("no <plist> element", m_at), nullptr;
    if (*m_at != '<') return fail("text outside a value at the document's root"), nullptr;
    Tag plist;
    if (!readStartTag(plist)) return nullptr;
    if (plist.name != "plist")
        return fail("the document's root is " + describe(plist) + ", not <plist>", plist.start), nullptr;
    if (plist.empty) return fail("<plist> holds no value", plist.start), nullptr;
    if (!skipMisc()) return nullptr;
    // Tested before atMarkup, which would report the end of the text as an unclosed element
    // instead of a missing value.
    if (m_at == m_end || atEndTag()) return fail("<plist> holds no value", plist.start), nullptr;
    if (!atMarkup(plist)) return nullptr;
    QXObject* root = readValue(1);
    if (!root) return nullptr;
    // From here on a reference to the root is held, so a refusal has to go through refuse() or the
    // value would leak.
    if (!skipMisc() || !atMarkup(plist)) return refuse(root);
    if (!atEndTag()) {
        Tag other;
        // If this tag is itself malformed, readStartTag has already recorded why; either way an
        // error is set before the refusal.
        if (readStartTag(other)) fail("a second value " + describe(other) + " inside <plist>", other.start);
        return refuse(root);
    }
    if (!readEndTag(plist) || !skipMisc()) return refuse(root);
    // skipMisc has passed the white space, comments and processing instructions allowed after the
    // root, so anything left is an error.
    if (m_at != m_end) {
        Tag other;
        if (*m_at != '<')
            fail("text after the document's root");
        else if (readStartTag(other))
            fail("a second root element " + describe(other), other.start);
        return refuse(root);
    }
    return root;
}

QXObject* PropertyListParser::readValue(int depth) {
    // Checked before the tag is read, so a container on level 512 may still hold nothing or close,
    // but a value inside it, level 513, is refused.
    if (depth > kMaxDepth)
        return fail("values nested deeper than " + std::to_string(kMaxDepth) + " levels"), nullptr;
    Tag tag;
    if (!readStartTag(tag)) return nullptr;
    switch (elementNamed(tag.name)) {
        case Element::String:
            return readScalar(tag, QXString::Kind::String);
        case Element::Integer:
            return readScalar(tag, QXString::Kind::Integer);
        case Element::Real:
            return readScalar(tag, QXString::Kind::Real);
        case Element::Date:
            return readScalar(tag, QXString::Kind::Date);
        case Element::Data:
            return readScalar(tag, QXString::Kind::Data);
        case Element::True:
        case Element::False:
            return readBoolean(tag);
        case Element::Dictionary:
            return readDictionary(tag, depth);
        case Element::Array:
            return readArray(tag, depth);
        case Element::Unknown:
            break;
    }
    return fail("unknown element " + describe(tag), tag.start), nullptr;
}

QXObject* PropertyListParser::readScalar(const Tag& tag, QXString::Kind kind) {
    std::string_view text;
    if (!readText(tag, text)) return nullptr;
    // Numbers and dates lose the white space around them, so " 42 " is kept as "42". Strings and
    // data keep theirs.
    if (kind == QXString::Kind::Integer || kind == QXString::Kind::Real || kind == QXString::Kind::Date)
        text = trimmed(text);
    // The view may point into m_text, which the next mixed text overwrites, so the value gets a
    // string of its own.
    return m_arena.make<QXString>(std::string(text), kind);
}

QXObject* PropertyListParser::readBoolean(const Tag& tag) {
    std::string_view text;
    if (!readText(tag, text)) return nullptr;
    // A self-closing element gives empty text. With separate start and end tags, only white space,
    // comments and processing instructions may stand between them.
    if (!trimmed(text).empty()) return fail("text inside " + describe(tag), tag.start), nullptr;
    return m_arena.make<QXString>(tag.name == "true" ? "true" : "false", QXString::Kind::Boolean);
}

// Entries wait on a stack shared by every level until their container closes, which is then
// made at its final size: no container grows while the document is read.
QXDictionary* PropertyListParser::readDictionary(const Tag& tag, int depth) {
    // Entries below this index belong to enclosing dictionaries that are still open. A nested
    // dictionary cuts the stack back to its own start before it returns, so at the close all
    // entries from here on are this one's.
    const std::size_t first = m_entries.size();
    if (!tag.empty && !readEntries(tag, depth)) return dropEntriesFrom(first), nullptr;
    auto* dictionary = m_arena.make<QXDictionary>();
    dictionary->reserve(m_entries.size() - first);
    for (std::size_t i = first; i < m_entries.size(); ++i) {
        dictionary->setObject(m_entries[i].second, std::move(m_entries[i].first));
        // The parser gives up its reference only after the value has been set; the other way round
        // the value could be gone before the dictionary had it.
        m_entries[i].second->release();
    }
    m_entries.resize(first);
    return dictionary;
}

bool PropertyListParser::readEntries(const Tag& tag, int depth) {
    for (;;) {
        // Each turn takes one key and its value, and the end tag is the only successful way out.
        if (!skipMisc() || !atMarkup(tag)) return false;
        if (atEndTag()) return readEndTag(tag);
        Tag key;
        if (!readStartTag(key)) return false;
        if (key.name != "key") return fail("expected <key> but found " + describe(key), key.start);
        std::string_view text;
        if (!readText(key, text)) return false;
        // Copied before the value is read, because the view may show m_text and readValue can
        // overwrite that.
        std::string name(text);
        if (!skipMisc()) return false;
        // Caught here so that the message can name the key and point at it.
        if (m_at == m_end || atEndTag()) return fail("key \"" + name + "\" has no value", key.start);
        if (!atMarkup(tag)) return false;
        QXObject* value = readValue(depth + 1);
        if (!value) return false;
        // Pushed only when the value is complete and any dictionary inside it has cleared its own
        // entries, which keeps the entries of one dictionary side by side.
        m_entries.emplace_back(std::move(name), value);
    }
}

QXArray* PropertyListParser::readArray(const Tag& tag, int depth) {
    // The same scheme as in readDictionary, on a separate stack, so arrays and dictionaries nested
    // in each other do not mix their shares.
    const std::size_t first = m_items.size();
    if (!tag.empty && !readItems(tag, depth)) return dropItemsFrom(first), nullptr;
    auto* array = m_arena.make<QXArray>();
    array->reserve(m_items.size() - first);
    for (std::size_t i = first; i < m_items.size(); ++i) {
        array->addObject(m_items[i]);
        m_items[i]->release();
    }
    m_items.resize(first);
    return array;
}

bool PropertyListParser::readItems(const Tag& tag, int depth) {
    for (;;) {
        if (!skipMisc() || !atMarkup(tag)) return false;
        if (atEndTag()) return readEndTag(tag);
        QXObject* value = readValue(depth + 1);
        if (!value) return false;
        m_items.push_back(value);
    }
}

// A refused document leaves nothing behind: the values read so far at this level go.
void PropertyListParser::dropEntriesFrom(std::size_t first) {
    // Only this level's share is released; the enclosing levels drop theirs as the failure passes
    // through them.
    for (std::size_t i = first; i < m_entries.size(); ++i) m_entries[i].second->release();
    m_entries.resize(first);
}

void PropertyListParser::dropItemsFrom(std::size_t first) {
    for (std::size_t i = first; i < m_items.size(); ++i) m_items[i]->release();
    m_items.resize(first);
}

bool PropertyListParser::readText(const Tag& tag, std::string_view& text) {
    text = {};
    if (tag.empty) return true;
    // A first try without copying: "abc" followed by an end tag is returned as a view of the
    // document. A reference, a carriage return or other markup needs the text rebuilt.
    const char* run = m_at;
    while (m_at < m_end && *m_at != '<' && *m_at != '&' && *m_at != '\r') ++m_at;
    if (atEndTag()) {
        text = std::string_view(run, static_cast<std::size_t>(m_at - run));
        return readEndTag(tag);
    }
    // Back to the start, since readMixedText builds the whole text. Text cut off by the end of the
    // document comes this way too and gets its error there.
    m_at = run;
    if (!readMixedText(tag)) return false;
    text = m_text;
    return true;
}

bool PropertyListParser::readMixedText(const Tag& tag) {
    std::string& text = m_text;
    text.clear();
    for (;;) {
        const char* run = m_at;
        while (m_at < m_end && *m_at != '<' && *m_at != '&') ++m_at;
        // Plain runs and the pieces between them are joined in order, so "a&amp;b" arrives as "a",
        // then '&', then "b".
        appendLines(text, run, m_at);
        if (m_at == m_end) return fail("unclosed " + describe(tag), tag.start);
        if (*m_at == '&') {
            if (!readReference(text)) return false;
        } else if (atEndTag()) {
            return readEndTag(tag);
        } else if (startsWith("<![CDATA[")) {
            if (!readCharacterData(text)) return false;
        } else if (startsWith("<!--")) {
            // A comment adds nothing and does not split the text around it.
            if (!skipPast("<!--", "-->", "comment")) return false;
        } else if (startsWith("<?")) {
            if (!skipPast("<?", "?>", "processing instruction")) return false;
        } else {
            Tag inner;
            if (readStartTag(inner))
                fail("element " + describe(inner) + " inside " + describe(tag), inner.start);
            return false;
        }
    }
}

// Line ends of every kind read as one line feed, as XML requires.
void PropertyListParser::appendLines(std::string& text, const char* from, const char* to) {
    for (const char* cr;
         (cr = static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(to - from))));) {
        // The pair "\r\n" and a lone '\r' both give one '\n': "a\r\nb\rc" becomes "a\nb\nc".
        text.append(from, cr).push_back('\n');
        from = cr + 1;
        if (from < to && *from == '\n') ++from;
    }
    text.append(from, to);
}

bool PropertyListParser::readReference(std::string& text) {
    const char* start = m_at;
    // The semicolon must be among the first 40 characters counted from the '&', so a stray '&' is
    // not matched with a distant one.
    const char* semicolon =
        static_cast<const char*>(std::memchr(m_at, ';', std::min<std::size_t>(m_end - m_at, 40)));
    if (!semicolon) return fail("unfinished reference", start);
    const std::string_view name(m_at + 1, static_cast<std::size_t>(semicolon - m_at - 1));
    m_at = semicolon + 1;
    static const std::pair<std::string_view, char> kNamed[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, character] : kNamed)
        if (name == entity) return text.push_back(character), true;
    // The length test also makes the look at name[1] valid.
    if (name.size() < 2 || name[0] != '#')
        return fail("unknown reference &" + std::string(name) + ";", start);
    // Only a lower-case x marks a hexadecimal number; with 'X' the loop meets a character that is
    // no digit and refuses it.
    const bool hex = name[1] == 'x';
    char32_t codePoint = 0;
    std::size_t digits = 0;
    for (char c : name.substr(hex ? 2 : 1)) {
        const int digit = c >= '0' && c <= '9'          ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
        // The range is tested before each further digit, so the number cannot overflow 32 bits.
        // "#x41" goes through 4 to 0x41, the letter A.
        if (digit < 0 || codePoint > 0x10FFFF)
            return fail("malformed reference &" + std::string(name) + ";", start);
        codePoint = codePoint * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        ++digits;
    }
    // The last digit is judged here, as the loop tests only what came before it. Zero, surrogates
    // and a number without digits, such as "#x", are refused as well.
    if (digits == 0 || codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return fail("reference &" + std::string(name) + "; names no character", start);
    // Appended directly and not through appendLines, so a carriage return written as a reference
    // survives.
    Utf8::append(text, codePoint);
    return true;
}

bool PropertyListParser::readCharacterData(std::string& text) {
    const char* from = m_at + std::strlen("<![CDATA[");
    if (!skipPast("<![CDATA[", "]]>", "character data")) return false;
    // skipPast has left the cursor behind the terminator, so the content ends three characters
    // before it. References inside are not decoded.
    appendLines(text, from, m_at - std::strlen("]]>"));
    return true;
}

bool PropertyListParser::readStartTag(Tag& tag) {
    // Steps over one character without looking at it: callers make sure that the cursor is on a
    // '<'.
    tag.start = m_at++;
    const char* name = m_at;
    while (m_at < m_end && !endsName(*m_at)) ++m_at;
    tag.name = std::string_view(name, static_cast<std::size_t>(m_at - name));
    if (tag.name.empty()) return fail("malformed tag", tag.start);
    for (;;) {
        while (m_at < m_end && isBlank(*m_at)) ++m_at;
        if (m_at == m_end) return fail("unclosed tag " + describe(tag), tag.start);
        if (*m_at == '>') return ++m_at, tag.empty = false, true;
        if (*m_at == '/') {
            if (m_end - m_at < 2 || m_at[1] != '>') return fail("malformed tag " + describe(tag), tag.start);
            return m_at += 2, tag.empty = true, true;
        }
        // An attribute: name = "value" or 'value'; attributes carry nothing a value needs.
        while (m_at < m_end && *m_at != '=' && !endsName(*m_at)) ++m_at;
        while (m_at < m_end && isBlank(*m_at)) ++m_at;
        if (m_at == m_end || *m_at != '=') return fail("malformed attribute in " + describe(tag), tag.start);
        ++m_at;
        while (m_at < m_end && isBlank(*m_at)) ++m_at;
        if (m_at == m_end || (*m_at != '"' && *m_at != '\''))
            return fail("malformed attribute in " + describe(tag), tag.start);
        // The search is for the same quote that opened the value, so a '>' or '/' inside it does
        // not end the tag.
        const char* close = static_cast<const char*>(
            std::memchr(m_at + 1, *m_at, static_cast<std::size_t>(m_end - m_at - 1)));
        if (!close) return fail("unclosed tag " + describe(tag), tag.start);
        m_at = close + 1;
    }
}

bool PropertyListParser::readEndTag(const Tag& tag) {
    // Nearly always the name and '>' follow at once.
    const std::size_t length = tag.name.size();
    // For "</dict>" the name has 4 characters, so '>' is expected at index 6 and the cursor moves
    // on by 7. Callers have checked the "</" with atEndTag.
    if (static_cast<std::size_t>(m_end - m_at) > length + 2 && m_at[length + 2] == '>' &&
        std::string_view(m_at + 2, length) == tag.name) {
        m_at += length + 3;
        return true;
    }
    // The slower way allows blanks before the '>' and finds out what the tag does say, for the
    // message.
    const char* start = m_at;
    m_at += 2;
    const char* name = m_at;
    while (m_at < m_end && !endsName(*m_at)) ++m_at;
    const std::string_view found(name, static_cast<std::size_t>(m_at - name));
    while (m_at < m_end && isBlank(*m_at)) ++m_at;
    if (m_at == m_end || *m_at != '>') return fail("unclosed end tag", start);
    ++m_at;
    if (found != tag.name)
        return fail("end tag </" + std::string(found) + "> does not close " + describe(tag), start);
    return true;
}

bool PropertyListParser::skipMisc() {
    // True does not promise a tag: the cursor may also be at text, at the end or at another "<!"
    // construct, so callers test what follows.
    for (;;) {
        while (m_at < m_end && isBlank(*m_at)) ++m_at;
        // Nearly always a tag follows: only "<!" and "<?" need a closer look.
        if (m_end - m_at < 2 || m_at[0] != '<' || (m_at[1] != '!' && m_at[1] != '?')) return true;
        if (m_at[1] == '?') {
            if (!skipPast("<?", "?>", "processing instruction")) return false;
        } else if (startsWith("<!--")) {
            if (!skipPast("<!--", "-->", "comment")) return false;
        } else {
            return true;
        }
    }
}

bool PropertyListParser::skipProlog() {
    if (!skipMisc()) return false;
    // The document type is optional and accepted only here, before the root. Comments may follow
    // it, hence the second skipMisc.
    if (!startsWith("<!DOCTYPE")) return true;
    return skipDocumentType() && skipMisc();
}

// The document type is read past, quoted identifiers and an internal subset included.
bool PropertyListParser::skipDocumentType() {
    const char* start = m_at;
    int brackets = 0;
    for (m_at += 2; m_at < m_end; ++m_at) {
        const char c = *m_at;
        // Quoted text is jumped over whole, so a bracket or '>' inside it does not count.
        if (c == '"' || c == '\'') {
            const char* close = static_cast<const char*>(
                std::memchr(m_at + 1, c, static_cast<std::size_t>(m_end - m_at - 1)));
            if (!close) break;
            m_at = close;
        } else if (c == '[') {
            // Inside the brackets a '>' ends only a declaration; the document type ends at one
            // outside them.
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            ++m_at;
            return true;
        }
    }
    return fail("unclosed document type", start);
}

bool PropertyListParser::skipPast(const char* opener, const char* terminator, const char* what) {
    const std::string_view rest(m_at, static_cast<std::size_t>(m_end - m_at));
    // The search starts behind the opener, so in "<!-->" the opener's own dashes are not taken for
    // the terminator.
    const std::size_t found = rest.find(terminator, std::strlen(opener));
    if (found == std::string_view::npos) return fail(std::string("unclosed ") + what, m_at);
    m_at += found + std::strlen(terminator);
    return true;
}

bool PropertyListParser::atMarkup(const Tag& owner) {
    if (m_at == m_end) return fail("unclosed " + describe(owner), owner.start);
    if (*m_at != '<') return fail("text outside a value inside " + describe(owner));
    return true;
}

// Needs two characters, so a lone '<' at the end goes to readStartTag, which refuses it as
// malformed.
bool PropertyListParser::atEndTag() const { return m_end - m_at >= 2 && m_at[0] == '<' && m_at[1] == '/'; }

// The first character decides most calls, so it is looked at before the rest.
bool PropertyListParser::startsWith(const char* prefix) const {
    if (m_at == m_end || *m_at != *prefix) return false;
    const std::size_t length = std::strlen(prefix);
    return static_cast<std::size_t>(m_end - m_at) >= length && std::memcmp(m_at, prefix, length) == 0;
}

bool PropertyListParser::fail(const std::string& reason, const char* at) {
    // The first reason is kept, since it lies closest to the cause; later calls on the way out do
    // not replace it.
    if (m_error.empty()) m_error = reason + " at offset " + std::to_string(at - m_begin);
    return false;
}

bool PropertyListParser::fail(const std::string& reason) { return fail(reason, m_at); }

std::string PropertyListParser::describe(const Tag& tag) const { return "<" + std::string(tag.name) + ">"; }

}  // namespace qxzorb
