/*
 * Builds the one banner manager on the first call and keeps it for the life of the process.
 */
#include "app/bridges/ZORBBannersServiceManager.h"

namespace qxServices {

ZORBBannersServiceManager* ZORBBannersServiceManager::instance() {
    static ZORBBannersServiceManager* manager = new ZORBBannersServiceManager();
    return manager;
}

}  // namespace qxServices
