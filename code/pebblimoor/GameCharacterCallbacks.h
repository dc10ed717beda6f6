/*
 * Lets the model's managers call their owner through a small set of pure virtual functions, so
 * they need not include the owner's header, which itself includes theirs. Reading needs, tools,
 * gifts and saved data is const, and so are saving and scheduling, while applying influences,
 * refilling a need and reporting a completed level are not. A manager that holds only a const
 * reference is therefore kept from those changes.
 */
#pragma once

#include <list>
#include <string>
#include <utility>

#include "code/pebblimoor/ConsumeMode.h"

namespace engine {
// Only a pointer to it is passed here; code that fills a payload needs the full type.
class Dictionary;
}

// What the model's managers may ask of the character that owns them. Nothing is ever
// deleted through this interface, so it has no virtual destructor.
class GameCharacterCallbacks {
public:
    virtual int getNeedValueInPercents(const std::string& needId) const = 0;
    virtual int getNeedCapacity(const std::string& needId) const = 0;
    virtual int getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId,
                                       int multiplier) const = 0;
    virtual int getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId,
                                      const std::string& interaction, int count) const = 0;
    virtual bool applyInfluence(const std::string& influenceeId, int value) = 0;
    // A list of pairs keeps the caller's order and may name the same influencee twice.
    virtual void createInfluence(const std::list<std::pair<std::string, int>>& influencees) = 0;
    virtual float getInfluenceReductionRate(int repeats) const = 0;
    virtual int getCurrentLevel() const = 0;
    virtual void onLevelCompletion() = 0;
    virtual bool isInSleepingMode() const = 0;
    virtual int getGiftMinPrize() const = 0;
    virtual int getGiftMaxPrize() const = 0;
    virtual int getGiftPeriod() const = 0;
    virtual int getNumberOfToolsForPurchase(std::string category, std::string location) const = 0;
    virtual void postNotification(const std::string& name, engine::Dictionary* payload) const = 0;
    virtual bool scheduleNotification(const std::string& id, int seconds) const = 0;
    virtual void unscheduleNotification(const std::string& id) const = 0;
    virtual std::string getData(const std::string& key) const = 0;
    virtual bool saveData(const std::string& key, const std::string& value, bool flag) const = 0;
    virtual void removeData(const std::string& key, bool flag) const = 0;
    virtual int getToolPlotTime(const std::string& toolId) const = 0;
    virtual int getToolPlotDecayTime(const std::string& toolId) const = 0;
    virtual int getToolPlotStagesNumber(const std::string& toolId) const = 0;
    virtual void setSchedulersPlotTimes() const = 0;
    virtual int getNeedValue(const std::string& needId) const = 0;
    virtual bool refillNeed(const std::string& needId, ConsumeMode mode, bool noExperience) = 0;

protected:
    // Being protected, it makes deleting through a pointer to this interface a compile error,
    // which is why it can do without virtual.
    ~GameCharacterCallbacks() = default;
};
