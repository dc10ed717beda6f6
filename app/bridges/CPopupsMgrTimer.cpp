/*
 * Forwards timer callbacks to the popup manager, tracing each one first. The manager is held by
 * reference, so it must outlive this node. Only the delayed popup is given the elapsed time; the
 * two start callbacks drop it.
 */
#include "app/bridges/CPopupsMgrTimer.h"

#include "app/bridges/PopupsMgr.h"
#include "kzs/diagnostics/Log.h"

namespace qxServices {

namespace {
void trace(const char* selector) { qxLog(kLogTrace, "QX", "CPopupsMgrTimer::%s", selector); }
}  // namespace

CPopupsMgrTimer::CPopupsMgrTimer(PopupsMgr& manager) : m_manager(manager) {}

void CPopupsMgrTimer::showPopupDelayed(float dt) {
    trace(__func__);
    m_manager.showPopupDelayed(dt);
}

void CPopupsMgrTimer::showPopupOnSessionStart(float) {
    trace(__func__);
    m_manager.showPopupOnSessionStart();
}

void CPopupsMgrTimer::showPopupOnAppStart(float) {
    trace(__func__);
    m_manager.showPopupOnAppStart();
}

}  // namespace qxServices
