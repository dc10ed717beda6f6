#pragma once

#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/giftboxes/GiftDecorator.h"
#include "code/pebblimoor/giftboxes/GiftPresent.h"
#include "code/pebblimoor/giftboxes/PerLevelValues.h"
#include "code/pebblimoor/giftboxes/PlimboGiftI.h"

class GameCharacterInterface;

// A surprise gift box: prepared for a level, it draws presents and items, shares its
// expected value out among them, and is then opened item by item.
class PlimboGift : public PlimboGiftI {
public:
    using Presents = std::vector<std::shared_ptr<GiftPresent>>;

    explicit PlimboGift(const std::string& name);

    // Posts "PlimboGiftFinish" once every item is opened.
    void update() override;
    // The items not yet opened.
    int getNumberOfDecorations() override;

    // Draws the box's content afresh for the level; the opened count stays as it was, for
    // the caller to reset.
    void initBox(GameCharacterInterface& model, int level);
    int getOpenedCount() const;
    void setOpenedCount(int count);
    // The next item to open; null for a box without items.
    GiftDecorator* nextGiftDecoration();
    bool isCollected() const;
    bool isFirstItemOnPress() const;
    bool isLastItemOnPress() const;

    int getExpectedBoxValueByLevel(int level) const;
    void addExpectedBoxValue(int value);
    void initExpectedBoxValue(int value);
    int getExpectedBoxValue() const;
    void insert(const std::shared_ptr<GiftPresent>& present);
    std::string getName() const;

    Presents filterPresents(const Presents& presents, int level) const;
    std::vector<GiftDecorator*> filterDecorations(const Presents& presents) const;
    void relabelEBV(GameCharacterInterface& model, int level);

    // Tools the consumable items draw from, shared by every box; refilled at each preparation.
    static std::vector<std::string> consumableVector;

private:
    static std::vector<GiftDecorator*> drawItems(const GiftPresent& present);

    int m_openedCount;
    int m_expectedBoxValue;
    Presents m_presents;
    PerLevelValues<int> m_expectedBoxValues;
    std::string m_name;
    std::vector<GiftDecorator*> m_decorations;
};
