/*
 * Combines two flags, both false at first: the limit applies only while both are true, so setting
 * one alone limits nothing.
 */
#include "kzs/view/DressupHelper.h"

DressupHelper* DressupHelper::instance() {
    static DressupHelper helper;
    return &helper;
}

void DressupHelper::setUsingDressupNotificationLimiter(bool using_) { m_usingLimiter = using_; }

void DressupHelper::setDressupNotificationLimiter(bool limited) { m_limited = limited; }

bool DressupHelper::isDressupNotificationLimited() const { return m_usingLimiter && m_limited; }
