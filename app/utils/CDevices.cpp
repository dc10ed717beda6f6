/*
 * Judges the device by the window width that QXDirector reports.
 */
#include "app/utils/CDevices.h"

#include "app/utils/QXDirector.h"

bool CDevices::isLowResDevice() { return QXDirector::sharedDirector()->getWinSizeInPixels().width < 900; }
