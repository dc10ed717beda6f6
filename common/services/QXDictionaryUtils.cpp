/*
 * Turns the text values of property-list dictionaries into ints, floats, bools, strings and maps.
 * Every reader ends up in one lookup that tells apart a present value, a missing key and a value
 * of the wrong kind, and raises the matching alert. Scalar readers convert the text found there;
 * the map readers look up an inner dictionary and run a scalar reader on each of its keys.
 * Separately, property-list text can be turned into a dictionary by writing it to a file and
 * loading that file.
 */
#include "common/services/QXDictionaryUtils.h"

#include <fstream>
#include <mutex>
#include <optional>

#include "kzs/FileSystem.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace QXDictUtils {

namespace {

const char* const kAlertTitle = "Configuration Error";

void reportMissing(const std::string& key, const std::string& dictName) {
    KZS::qx_alert_user(kAlertTitle, "Could not find " + key + " inside " + dictName + "\n");
}

// Finds a present value of the wanted kind. Answers false after an alert for a wrong kind
// or a missing required key; true with `found` null for a missing optional key.
template <typename Kind>
bool lookUp(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key, bool optional,
            const char* wrongKindJoin, const char* wrongKindEnd, Kind*& found) {
    // Cleared first, so that a true answer with null can only mean an absent optional key.
    found = nullptr;
    QX_ASSERT(dict);
    // Fails for optional keys too: the flag excuses a missing key, not a missing dictionary.
    if (!dict) return false;
    qxzorb::QXObject* value = dict->objectForKey(key);
    if (!value) {
        if (!optional) reportMissing(key, dictName);
        // The flag is itself the answer: an absent key is fine if optional and a failure if
        // required.
        return optional;
    }
    // A value of the wrong kind fails even for an optional key, since it is present but unusable.
    found = dynamic_cast<Kind*>(value);
    if (!found) KZS::qx_alert_user(kAlertTitle, key + wrongKindJoin + dictName + wrongKindEnd + "\n");
    return found != nullptr;
}

// Runs convert only on a value that was found, so an absent optional key returns true and leaves
// out as the caller set it. Convert has no way to report a failure, which is why the int reader,
// with its range check, doesn't go through here.
template <typename Value, typename Convert>
bool readScalar(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key,
                bool optional, Value& out, Convert convert) {
    qxzorb::QXString* text = nullptr;
    if (!readQXStringFromDictionary(dict, dictName, key, optional, &text)) return false;
    if (text) out = convert(*text);
    return true;
}

// ReadOne has the signature of the public scalar readers, so they can be passed in directly. The
// map is added to, not cleared.
template <typename Value, typename ReadOne>
bool readMap(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key, bool optional,
             std::map<std::string, Value>& out, ReadOne readOne) {
    qxzorb::QXDictionary* inner = nullptr;
    if (!lookUp(dict, dictName, key, optional, " key for ", " is not a dictionary", inner)) return false;
    if (!inner) return true;
    for (const std::string& innerKey : inner->keys()) {
        Value value{};
        // Inner keys are read as required: they come from the dictionary's own key list, so each
        // is expected to have a value.
        if (!readOne(inner, dictName, innerKey, false, value)) return false;
        // insert() leaves an existing key alone: a map that already holds Milk at 99 keeps 99 when
        // the table says 3.
        out.insert({innerKey, value});
    }
    return true;
}

}  // namespace

bool readQXStringFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName,
                                const std::string& key, bool optional, qxzorb::QXString** out) {
    qxzorb::QXString* found = nullptr;
    if (!lookUp(dict, dictName, key, optional, " inside ", " is of a wrong data type.", found)) return false;
    // Written only when found, so the caller's pointer survives an absent optional key.
    if (found) *out = found;
    return true;
}

// A number beyond int's range is refused rather than wrapped or clamped: a price or count
// that silently became another number would be worse than a missing one.
bool readIntFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key,
                           bool optional, int& out) {
    qxzorb::QXString* text = nullptr;
    if (!readQXStringFromDictionary(dict, dictName, key, optional, &text)) return false;
    if (!text) return true;
    const std::optional<int> value = text->checkedIntValue();
    // An empty result means the number doesn't fit: 2147483648 is one more than a 32-bit int can
    // hold. The destination is left as it was.
    if (!value) {
        KZS::qx_alert_user(kAlertTitle, key + " inside " + dictName + " is out of range.\n");
        return false;
    }
    out = *value;
    return true;
}

bool readBoolFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key,
                            bool optional, bool& out) {
    return readScalar(dict, dictName, key, optional, out,
                      [](const qxzorb::QXString& s) { return s.boolValue(); });
}

bool readStringFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key,
                              bool optional, std::string& out) {
    // The text is copied into a std::string, so the result doesn't depend on how long the
    // dictionary lives.
    return readScalar(dict, dictName, key, optional, out,
                      [](const qxzorb::QXString& s) { return std::string(s.getCString()); });
}

bool readFloatFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key,
                             bool optional, float& out) {
    return readScalar(dict, dictName, key, optional, out,
                      [](const qxzorb::QXString& s) { return s.floatValue(); });
}

bool readStrToIntDictFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName,
                                    const std::string& key, bool optional, std::map<std::string, int>& out) {
    return readMap(dict, dictName, key, optional, out, readIntFromDictionary);
}

bool readStrToFloatDictFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName,
                                      const std::string& key, bool optional,
                                      std::map<std::string, float>& out) {
    return readMap(dict, dictName, key, optional, out, readFloatFromDictionary);
}

qxzorb::QXDictionary* xmlToDictionary(const std::string& text) {
    // One file for every caller: callers on different threads take turns.
    static std::mutex fileInUse;
    // Held until the return expression has been evaluated, so no other caller can overwrite the
    // file between this write and the load below.
    std::lock_guard<std::mutex> lock(fileInUse);
    const std::string path = KZS::FileSystem::getDocumentsDir() + "/temp.plist";
    // Truncating matters when the new text is shorter than the last one, whose tail would
    // otherwise remain.
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    file << text << '\n';
    // The stream is still open when the file is loaded below, so the buffered text must be pushed
    // out here. It also brings a write error into the stream state before the check.
    file.flush();
    // A failed write answers nothing: reading on would hand out the previous call's file as new.
    if (!file) {
        qxLog(kLogError, "QX", "Could not write %s", path.c_str());
        return nullptr;
    }
    return qxzorb::QXDictionary::createWithContentsOfFile(path.c_str());
}

}  // namespace QXDictUtils
