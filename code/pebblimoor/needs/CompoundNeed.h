/*
 * Declares a need that answers the whole NeedInterface by delegating to a map of other needs, so
 * that callers need not tell it from a plain one. Only the id and the two ratios belong to it; the
 * changing state stays in the sub-needs.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "code/pebblimoor/needs/NeedInterface.h"

class GameCharacterCallbacks;

// A need made of sub-needs (health of a general and a doctor's part): its value, capacity
// and rates are the sums of theirs, and an influence is shared among them by capacity.
class CompoundNeed : public NeedInterface {
public:
    using SubNeeds = std::map<std::string, std::shared_ptr<NeedInterface>>;

    // Copies the map but shares the needs in it. The callbacks are held by reference and must
    // outlive this object.
    CompoundNeed(const std::string& id, GameCharacterCallbacks& callbacks, const SubNeeds& subNeeds);

    void init() override;
    bool build(qxzorb::QXDictionary* needDict) override;
    std::string getId() const override;
    int getValue() const override;
    float getFloatValue() const override;
    bool getSavedTime(boost::posix_time::ptime& time) const override;
    void updateCapacity(int level) override;
    int getCapacity() const override;
    bool refillNeed() override;
    int applyInfluence(int value) override;
    int applyInfluence(const std::string& needId, int value) override;
    int createToolInfluence(const std::string& toolId, int multiplier) override;
    int applyToolInfluence(const std::string& toolId, int multiplier) override;
    int applyToyInfluence(const std::string& toyId, const std::string& kind, int count) override;
    void setDroppedValue(const boost::posix_time::ptime& from, float factor) override;
    float getOnGameValueChangePerSec() const override;
    float getOffGameValueChangePerSec(float factor) const override;
    int getCriticalRatio() const override;
    int getMaxRatio() const override;
    int getRequiredLevel() const override;
    bool isExcludedFromRefuseToPlay() const override;

private:
    // Defined in the source file, so it can be instantiated only there.
    template <typename Result, typename Part>
    Result sum(Part part) const;

    std::string m_id;
    // Both ratios are percentages of the summed capacity, not of a single sub-need's.
    int m_criticalRatio;
    int m_maxRatio;
    GameCharacterCallbacks& m_callbacks;
    // Ordered by id, which fixes whose save time getSavedTime reports.
    SubNeeds m_subNeeds;
};
