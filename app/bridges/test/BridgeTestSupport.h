/*
 * Shared helpers that let the bridge tests build text payloads and post them through the
 * framework's notification center, with a null sender argument.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/NotificationData.h"

namespace bridges_test {

using Entries = std::initializer_list<std::pair<std::string, std::string>>;

// An autoreleased dictionary of texts.
inline engine::Dictionary* dictionaryOf(Entries entries) {
    engine::Dictionary* dictionary = engine::Dictionary::create();
    // An entry is written as {key, value}, but setString takes the value first, hence second
    // before first.
    for (const auto& entry : entries) dictionary->setString(entry.second, entry.first);
    return dictionary;
}

inline void post(const std::string& name, engine::Dictionary* payload) {
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

inline void post(const std::string& name, Entries entries) { post(name, dictionaryOf(entries)); }

}  // namespace bridges_test
