#pragma once

#include <map>
#include <memory>
#include <string>

#include "code/pebblimoor/giftboxes/PlimboGift.h"

namespace qxzorb {
class QXDictionary;
}

// The surprise gift boxes of the "LootCrate" section by name, and how their rewards are
// collected and shown. Absent keys take their defaults; nothing here raises an alert.
class PlimboGiftModel {
public:
    PlimboGiftModel();

    // False only for a section without keys.
    bool build(qxzorb::QXDictionary* section);
    // The box, or null.
    PlimboGift* getPlimboGift(const std::string& name) const;
    bool isAutoCollectMode() const;
    bool isShowRewardInstant() const;

private:
    void buildBox(const std::string& name, qxzorb::QXDictionary* box);
    static std::shared_ptr<GiftPresent> buildPresent(qxzorb::QXDictionary* entry);
    static void addItems(GiftPresent& present, const std::string& kind, qxzorb::QXDictionary* presentDict);

    std::map<std::string, std::shared_ptr<PlimboGift>> m_boxes;
    bool m_autoCollect;
    bool m_showRewardInstant;
};
