#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "nativeLayers/kzView/KZBasicToolNodeT.h"

namespace Nuzzlepod {

// A basic tool consumed sparingly: not while its need is nearly full, not twice in a row
// within its lazy group, and also on a plain tap when one of its targets asks for it.
template <typename B>
class KZLazyBasicToolNodeT : public KZBasicToolNodeT<B> {
public:
    static constexpr int FULL_NEED_PERCENT = 94;

    KZLazyBasicToolNodeT() : m_serial(++serials()) {}

    void touchEnded(engine::Touch* touch, engine::Event* event) override {
        KZBasicToolNodeT<B>::touchEnded(touch, event);
        if (this->getPosition() != this->getDynamicPoint(0)) return;
        for (engine::Node* target : this->dragTargets().activeTargets()) {
            auto* properties = dynamic_cast<CCBDynamicProperties*>(target);
            if (properties && properties->getBoolProperty("onClickDressUp")) {
                consumeTool();
                return;
            }
        }
        this->lockGroupMoveLock(false);
    }

    void consumeTool() override {
        if (GameCharacterInterface* model = this->model()) {
            const std::string need = this->hasProperty("needId") ? this->getStringProperty("needId") : "Love";
            if (model->getNeedValueInPercents(need) > FULL_NEED_PERCENT) {
                this->lockGroupMoveLock(false);
                return;
            }
        }
        if (this->hasProperty("lazyGroup")) {
            auto entry = lastToolGroup().emplace(this->getStringProperty("lazyGroup"), m_serial);
            if (!entry.second) {
                if (entry.first->second == m_serial) {
                    this->lockGroupMoveLock(false);
                    return;
                }
                entry.first->second = m_serial;
            }
        }
        this->scheduleConsumption();
    }

    bool rejectTool() override { return false; }

    // Lets the group go and tells the scene the tool was put down.
    void drop() {
        this->lockGroupMoveLock(false);
        this->postNotifications(ToolNames::ToolDropped);
    }

private:
    // The tool that last passed the lazy test in each group, by its serial number: a new
    // node at a freed node's address is another tool.
    static std::map<std::string, std::uint64_t>& lastToolGroup() {
        static std::map<std::string, std::uint64_t> groups;
        return groups;
    }
    static std::uint64_t& serials() {
        static std::uint64_t last = 0;
        return last;
    }

    std::uint64_t m_serial;
};

}  // namespace Nuzzlepod
