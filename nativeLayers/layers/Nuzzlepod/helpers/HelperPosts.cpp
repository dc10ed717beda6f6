/*
 * Builds string payloads and posts them on the shared notification centre. Each posting helper
 * ends in the overload that takes a dictionary, so the wrapping into NotificationData happens in
 * one place.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"

namespace gc = GlobalConstants;

namespace HelperPosts {

engine::Dictionary* dictionary(Entries entries) {
    engine::Dictionary* payload = engine::Dictionary::create();
    // setString takes the value first and the key second, the reverse of the order in an entry.
    for (const auto& entry : entries) payload->setString(entry.second, entry.first);
    return payload;
}

void post(const std::string& name, engine::Dictionary* payload) {
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

void post(const std::string& name, Entries entries) { post(name, dictionary(entries)); }

void postWithId(const std::string& name) { post(name, {{"notificationId", name}}); }

void postComplex(bool deltaActive, Entries entries) {
    if (deltaActive) post(gc::Notifications::LogComplexAnalyticsEvent, entries);
}

}  // namespace HelperPosts
