/*
 * Builds the gift boxes from a configuration section and hands them out by name. The data is
 * walked from the outside in: build() finds the boxes, buildBox() their expected values and
 * presents, buildPresent() the settings of a present, and addItems() its items with their level
 * ranges. Scalar settings are read as text objects, with a fallback where the key is missing or
 * holds another type. Malformed or unknown entries are mostly skipped, so one bad item does not
 * cost the whole box.
 */
#include "code/pebblimoor/giftboxes/PlimboGiftModel.h"

#include <climits>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/giftboxes/GiftConsumableItem.h"
#include "code/pebblimoor/giftboxes/GiftCurrencyItem.h"
#include "code/pebblimoor/giftboxes/GiftExperienceItem.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace gc = GlobalConstants;

namespace {

// Null for a missing key as well as for a value that is not a string, which is why the readers
// below use their fallback in both cases.
qxzorb::QXString* textAt(qxzorb::QXDictionary* dict, const std::string& key) {
    return dynamic_cast<qxzorb::QXString*>(dict->objectForKey(key));
}
int intOr(qxzorb::QXDictionary* dict, const std::string& key, int fallback) {
    qxzorb::QXString* text = textAt(dict, key);
    return text ? text->intValue() : fallback;
}
bool boolOr(qxzorb::QXDictionary* dict, const std::string& key, bool fallback) {
    qxzorb::QXString* text = textAt(dict, key);
    return text ? text->boolValue() : fallback;
}
float floatOr(qxzorb::QXDictionary* dict, const std::string& key, float fallback) {
    qxzorb::QXString* text = textAt(dict, key);
    return text ? text->floatValue() : fallback;
}
std::string stringOr(qxzorb::QXDictionary* dict, const std::string& key, const std::string& fallback) {
    qxzorb::QXString* text = textAt(dict, key);
    return text ? text->getString() : fallback;
}

// Each dictionary of the array under the key; other entries are skipped.
template <typename Visit>
void forEachDictionary(qxzorb::QXDictionary* dict, const std::string& key, Visit visit) {
    auto* array = dynamic_cast<qxzorb::QXArray*>(dict->objectForKey(key));
    if (!array) return;
    for (std::size_t i = 0; i < array->count(); ++i)
        if (auto* entry = dynamic_cast<qxzorb::QXDictionary*>(array->objectAtIndex(i))) visit(entry);
}

// The three shared settings are read for each kind, and the kind then selects the class. Null
// stands for an unknown kind and has to be handled by the caller.
std::shared_ptr<GiftDecorator> createItem(const std::string& kind, qxzorb::QXDictionary* item) {
    const int probability = intOr(item, "ItemProbability", 0);
    const float valueFactor = floatOr(item, "ConsumableValue", 50.0f);
    const bool affectsBudget = boolOr(item, "AffectEBV", false);
    if (kind == "Experience")
        return std::make_shared<GiftExperienceItem>(probability, affectsBudget, valueFactor);
    if (kind == "ConsumableItems")
        return std::make_shared<GiftConsumableItem>(probability, affectsBudget, valueFactor);
    // The same key serves twice: as the kind of the present and, inside the item, as the name of
    // the currency to give.
    if (kind == gc::ConfigKeys::Currency)
        return std::make_shared<GiftCurrencyItem>(probability, affectsBudget, valueFactor,
                                                  stringOr(item, gc::ConfigKeys::Currency, "Coins"));
    return nullptr;
}

}  // namespace

PlimboGiftModel::PlimboGiftModel() : m_autoCollect(false), m_showRewardInstant(true) {}

// The section must not be null. Only an empty section gives false; a section without gifts is
// valid and leaves the model with no boxes. Pointers from getPlimboGift() must not be kept across
// this call, because the boxes are released.
bool PlimboGiftModel::build(qxzorb::QXDictionary* section) {
    // Emptied first: a rebuild, as on a restart, would otherwise keep boxes of the last one.
    m_boxes.clear();
    if (section->count() == 0) return false;
    // Without a settings dictionary both flags keep the values they had.
    if (auto* settings = dynamic_cast<qxzorb::QXDictionary*>(section->objectForKey("Settings"))) {
        m_autoCollect = boolOr(settings, "AutoCollect", false);
        m_showRewardInstant = boolOr(settings, "ShowRewardInstant", true);
    }
    qxzorb::QXObject* gifts = section->objectForKey("PlimboGifts");
    if (!gifts) return true;
    auto* giftDict = dynamic_cast<qxzorb::QXDictionary*>(gifts);
    if (!giftDict) {
        KZS::qx_assert(__FILE__, __LINE__, "giftDict");
        return true;
    }
    for (const std::string& name : giftDict->keys())
        if (auto* box = dynamic_cast<qxzorb::QXDictionary*>(giftDict->objectForKey(name)))
            buildBox(name, box);
    return true;
}

// A box is kept once it has a present.
void PlimboGiftModel::buildBox(const std::string& name, qxzorb::QXDictionary* box) {
    auto gift = std::make_shared<PlimboGift>(name);
    // Each entry adds the value for the next level, so the order in the array decides which level
    // it belongs to.
    forEachDictionary(box, "ExpectedBoxValue", [&](qxzorb::QXDictionary* entry) {
        gift->addExpectedBoxValue(intOr(entry, "Value", 60));
    });
    forEachDictionary(box, "Presents", [&](qxzorb::QXDictionary* entry) {
        gift->insert(buildPresent(entry));
        // Storing the box inside the visitor means that an empty or missing list of presents
        // leaves no entry. Further presents assign the same pointer again.
        m_boxes[name] = gift;
    });
}

// Each key of the entry names the kind of the items its dictionary lists.
std::shared_ptr<GiftPresent> PlimboGiftModel::buildPresent(qxzorb::QXDictionary* entry) {
    auto present = std::make_shared<GiftPresent>();
    for (const std::string& kind : entry->keys()) {
        auto* presentDict = dynamic_cast<qxzorb::QXDictionary*>(entry->objectForKey(kind));
        if (!presentDict) continue;
        // If an entry names several kinds, these three settings come from the last dictionary
        // visited, while level chances and items from all of them add up.
        present->mandatory = boolOr(presentDict, "Mandatory", false);
        present->randomizedItems = boolOr(presentDict, "RandomizedItems", false);
        present->orderId = intOr(presentDict, "orderId", 0);
        forEachDictionary(presentDict, "LevelsProbability", [&](qxzorb::QXDictionary* level) {
            present->levelProbabilities.add(intOr(level, "Percentage", 100));
        });
        addItems(*present, kind, presentDict);
    }
    return present;
}

void PlimboGiftModel::addItems(GiftPresent& present, const std::string& kind,
                               qxzorb::QXDictionary* presentDict) {
    forEachDictionary(presentDict, "Items", [&](qxzorb::QXDictionary* itemDict) {
        std::shared_ptr<GiftDecorator> item = createItem(kind, itemDict);
        // Returning from the visitor drops just this item; the loop goes on with the next one.
        if (!item) {
            qxLog(kLogError, "QX", "PlimboGiftModel: unknown item kind %s", kind.c_str());
            return;
        }
        forEachDictionary(itemDict, "Levels", [&](qxzorb::QXDictionary* range) {
            // A range that gives only a minimum of 5 runs from 5 to INT_MAX. Ranges, like expected
            // values, are matched to levels by their position.
            item->addLevelRange({intOr(range, "Min", 0), intOr(range, "Max", INT_MAX)});
        });
        present.items.push_back(item);
    });
}

// The model keeps ownership of the box; an unknown name gives null, which callers must check.
PlimboGift* PlimboGiftModel::getPlimboGift(const std::string& name) const {
    auto found = m_boxes.find(name);
    return found == m_boxes.end() ? nullptr : found->second.get();
}

bool PlimboGiftModel::isAutoCollectMode() const { return m_autoCollect; }

bool PlimboGiftModel::isShowRewardInstant() const { return m_showRewardInstant; }
