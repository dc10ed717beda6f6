/*
 * Keeps one process-wide dictionary in a static slot that owns a single reference to it. Both
 * accessors hand it out unretained, and a later create releases the dictionary that was there
 * before.
 */
#include "kzs/view/CCBDynamicPropertiesDictionary.h"

#include "engine/base/Dictionary.h"

namespace {

engine::Dictionary*& sharedSlot() {
    static engine::Dictionary* dictionary = nullptr;
    return dictionary;
}

void keep(engine::Dictionary* dictionary) {
    dictionary->retain();
    // The retain comes first so that a dictionary already in the slot survives this release.
    if (sharedSlot()) sharedSlot()->release();
    sharedSlot() = dictionary;
}

}  // namespace

engine::Dictionary* CCBDynamicPropertiesDictionary::create(const std::string& path) {
    engine::Dictionary* read = path.empty() ? nullptr : engine::Dictionary::createWithContentsOfFile(path);
    keep(read ? read : engine::Dictionary::create());
    return sharedSlot();
}

engine::Dictionary* CCBDynamicPropertiesDictionary::shared() {
    if (!sharedSlot()) keep(engine::Dictionary::create());
    return sharedSlot();
}
