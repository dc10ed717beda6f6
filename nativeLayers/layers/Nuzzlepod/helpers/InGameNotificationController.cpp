/*
 * Takes requests for timed messages from the notification centre, stores them in cloud user data
 * and mirrors them in m_pending. A repeating timer looks only at that map and posts the messages
 * whose time has come, then deletes them from the map and the store. The store is read back into
 * the map at construction, so the id list, the records and the map have to change together.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/InGameNotificationController.h"

#include <algorithm>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/diagnostics/Log.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

namespace {

const char kSeparator = '^';

std::string valueOf(const engine::Dictionary* payload, const char* key) {
    return payload ? payload->valueForKey(key) : std::string();
}

// A text field of a record, kept free of the separator.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The escape sign is escaped as well, so a text that already holds "%5E" is stored as
        // "%255E" and comes back unchanged instead of turning into '^'.
        if (c == '%')
            out += "%25";
        else if (c == kSeparator)
            out += "%5E";
        else
            out += c;
    }
    return out;
}

std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // A match skips two characters here and a third in the loop header. Decoding in one pass
        // matters: "%255E" gives '%' and then the plain "5E", which is not decoded again.
        if (text.compare(index, 3, "%25") == 0) {
            out += '%';
            index += 2;
        } else if (text.compare(index, 3, "%5E") == 0) {
            out += kSeparator;
            index += 2;
        } else {
            out += text[index];
        }
    }
    return out;
}

// A time that is not a number reads 0: it is due at once and so leaves the store.
bool isDue(const std::string& expirationTime, long long now) {
    return std::strtoll(expirationTime.c_str(), nullptr, 10) <= now;
}

KZS::UserDataCloudAdapter* cloud() { return KZS::UserDataCloudAdapter::instance(); }

}  // namespace

const char* const InGameNotificationController::kIdList = "inGameNotifications";

InGameNotificationController::InGameNotificationController() {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        gc::Notifications::PrepareInGameNotification, this,
        [this](const std::string&, const KZS::NotificationData& data) { prepareInGameNotification(data); });
    getAllSavedInGameNotifications();
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { checkTimeForInGameNotification(dt); }, this, CHECK_INTERVAL, false, "inGameCheck");
}

// Both callbacks capture this, so the timer and the observer must be gone before the object is.
InGameNotificationController::~InGameNotificationController() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void InGameNotificationController::splitString(const std::string& text, char separator,
                                               std::vector<std::string>& out) {
    std::size_t start = 0;
    // An empty field in the middle is kept, which holds later fields in their places: "a^^b" gives
    // "a", "" and "b", while "a^b^" gives two fields.
    while (start < text.size()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> InGameNotificationController::storedIds() {
    std::vector<std::string> ids;
    splitString(cloud()->get(kIdList), kSeparator, ids);
    return ids;
}

void InGameNotificationController::storeIds(const std::vector<std::string>& ids) {
    std::string list;
    // Each id is followed by the separator, the last one too, and splitString adds no empty id for
    // it.
    for (const std::string& id : ids) list += id + kSeparator;
    cloud()->put(kIdList, list, true);
}

// Ids are matched as whole entries of the list, never as parts of one another.
void InGameNotificationController::prepareInGameNotification(const KZS::NotificationData& data) {
    const InGameNotificationInfo info{valueOf(data.dictionary, "inGameNotificationId"),
                                      valueOf(data.dictionary, "inGameNotificationText"),
                                      valueOf(data.dictionary, "inGameNotificationLocation"),
                                      valueOf(data.dictionary, "inGameNotificationDuration"),
                                      valueOf(data.dictionary, "inGameNotificationExpirationTime")};
    // A request lacking one of the five fields is ignored as a whole, before anything is stored.
    if (info.id.empty() || info.expirationTime.empty() || info.duration.empty() || info.location.empty() ||
        info.text.empty()) {
        return;
    }
    // These three are stored unescaped, so a '^' in them would split the id in the list or shift
    // the fields of the record. Text and location are not checked because escaped takes care of
    // them.
    const std::string numbers = info.id + info.duration + info.expirationTime;
    if (numbers.find(kSeparator) != std::string::npos) {
        qxLog(kLogTrace, "QX",
              "InGameNotificationController: refused a request with '^' in its id or numbers");
        return;
    }
    std::vector<std::string> ids = storedIds();
    // A known id is not listed twice, but its record and map entry are still overwritten below, so
    // a repeated request replaces the earlier message.
    if (std::find(ids.begin(), ids.end(), info.id) == ids.end()) {
        ids.push_back(info.id);
        storeIds(ids);
    }
    // The field order must match the indexes read in getAllSavedInGameNotifications. For example,
    // text "50% off", location "kitchen", duration 5 and expiry 900 are stored as "50%25
    // off^kitchen^5^900".
    cloud()->put(info.id,
                 escaped(info.text) + kSeparator + escaped(info.location) + kSeparator + info.duration +
                     kSeparator + info.expirationTime,
                 true);
    addEntryToMap(info.id, info.text, info.location, info.duration, info.expirationTime);
}

void InGameNotificationController::getAllSavedInGameNotifications() {
    for (const std::string& id : storedIds()) {
        std::vector<std::string> fields;
        splitString(cloud()->get(id), kSeparator, fields);
        // An id whose record has fewer than four fields is skipped but stays in the list.
        if (fields.size() < 4) continue;
        addEntryToMap(id, unescaped(fields[0]), unescaped(fields[1]), fields[2], fields[3]);
    }
}

void InGameNotificationController::addEntryToMap(const std::string& id, const std::string& text,
                                                 const std::string& location, const std::string& duration,
                                                 const std::string& expirationTime) {
    m_pending[id] = InGameNotificationInfo{id, text, location, duration, expirationTime};
}

// The due records are taken first: a banner post may add or remove records meanwhile.
void InGameNotificationController::checkTimeForInGameNotification(float) {
    if (m_pending.empty()) return;
    const long long now = KZS::SystemTime::secondsSinceEpoch();
    std::vector<InGameNotificationInfo> due;
    for (const auto& entry : m_pending) {
        // A message that expired while the game was not running is due at the first check after
        // loading, so it is shown late rather than dropped.
        if (isDue(entry.second.expirationTime, now)) due.push_back(entry.second);
    }
    for (const InGameNotificationInfo& info : due) {
        HelperPosts::post(gc::Notifications::InGameNotificationDialog,
                          {{"inGameNotificationText", info.text},
                           {"inGameNotificationDuration", info.duration},
                           {"inGameNotificationLocation", info.location}});
        removeTriggeredNotification(info.id);
    }
}

// The id is read again after the map entry is erased, so it must not be a reference into
// m_pending. The timer passes one from its own copy of the record.
void InGameNotificationController::removeTriggeredNotification(const std::string& id) {
    cloud()->remove(id, true);
    m_pending.erase(id);
    std::vector<std::string> ids = storedIds();
    const auto found = std::find(ids.begin(), ids.end(), id);
    // An id that is not in the list leaves it unwritten.
    if (found == ids.end()) return;
    ids.erase(found);
    storeIds(ids);
}
