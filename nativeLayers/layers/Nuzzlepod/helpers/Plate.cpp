/*
 * Tallies arrivals against a list of expected items and posts a notification at the first arrival
 * and again after the last. Items have to be inserted before their arrivals are reported, because
 * an arrival counts only while the tally is below the list size. The arrival that completes the
 * list starts a one-shot timer on the engine scheduler, whose callback empties the plate for the
 * next round.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/Plate.h"

#include "app/GlobalConstants.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/diagnostics/Alert.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

Plate::~Plate() { scheduler()->unscheduleAllForTarget(this); }

void Plate::insertConsumableItem(const std::string& id, int) { m_items.push_back(id); }

void Plate::increaseNumberOfElementsInPortion() {
    // Arrivals that are not the plate's (none is awaited, or all have come) are not counted,
    // so the plate still empties when its own have all arrived.
    if (isAllCollected()) return;
    if (m_collectedCount == 0) notify("FirstConsumableCollected");
    ++m_collectedCount;
    if (isAllCollected()) {
        scheduler()->schedule(&Plate::collectElements, this, 0, 0, static_cast<float>(m_collectDelay), false);
    }
}

void Plate::collectElements(float) {
    // Emptied before the post, so an observer that looks at the plate already finds no items and a
    // zero count.
    m_items.clear();
    m_collectedCount = 0;
    notify(gc::Notifications::LastConsumableCollected);
    scheduler()->unscheduleAllForTarget(this);
}

int Plate::getNumberOfConsumables() const { return static_cast<int>(m_items.size()); }

bool Plate::isAllCollected() const { return m_collectedCount >= static_cast<int>(m_items.size()); }

void Plate::notify(const std::string& name) {
    if (name.empty()) {
        KZS::qx_assert("nativeLayers/layers/Nuzzlepod/PlimboGiftHelper", __LINE__,
                       "notificationId.size() > 0");
        return;
    }
    HelperPosts::postWithId(name);
}
