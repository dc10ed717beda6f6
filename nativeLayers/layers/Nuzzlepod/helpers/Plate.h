#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

// Counts the consumables of a gift box flying onto the plate: announces the first arrival,
// and a second after the last one that all have arrived, and is then empty again.
class Plate : public engine::Ref {
public:
    Plate() = default;
    ~Plate() override;
    Plate(const Plate&) = delete;
    Plate& operator=(const Plate&) = delete;

    void insertConsumableItem(const std::string& id, int quantity);
    void increaseNumberOfElementsInPortion();
    void collectElements(float);
    int getNumberOfConsumables() const;
    bool isAllCollected() const;
    static void notify(const std::string& name);

private:
    int m_collectDelay = 1;
    int m_collectedCount = 0;
    std::vector<std::string> m_items;
};
