#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
class Dictionary;
}

// Payloads and posts of the feature helpers on the framework notification centre.
namespace HelperPosts {

using Entries = std::initializer_list<std::pair<const char*, std::string>>;

// A new autoreleased dictionary of the texts.
engine::Dictionary* dictionary(Entries entries);
// Posts name with the payload (null posts none).
void post(const std::string& name, engine::Dictionary* payload);
void post(const std::string& name, Entries entries);
// Posts name with {"notificationId": name}.
void postWithId(const std::string& name);
// The "logComplexAnalyticsEvent" post, only while the flag is set.
void postComplex(bool deltaActive, Entries entries);

}  // namespace HelperPosts
