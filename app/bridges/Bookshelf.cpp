/*
 * Only the answer kNotReady holds the location back; any other readiness answer leads to show().
 */
#include "app/bridges/Bookshelf.h"

#include "app/bridges/LocationMgrHandler.h"

namespace qxServices {

void startBookshelf(bool) {
    LocationMgrHandler* locations = LocationMgrHandler::instance();
    if (locations->isLocationReady("moreApps") != LocationMgrHandler::kNotReady) locations->show("moreApps");
}

}  // namespace qxServices
