/*
 * Tells whether tester mode is on by looking for a file, and whether an activation is remembered
 * by looking for a non-empty cloud value.
 */
#include "nodes/DebugNodeVisibility.h"

#include "kzs/CMService.h"
#include "kzs/UserDataCloudAdapter.h"

namespace DebugNodeVisibility {

bool isDebugMode() { return !KZS::CMService::lookForFile(kTesterFile).empty(); }

std::string keyOf(const std::string& activation) { return activation + "." + kLoadDebugNodeVisibility; }

bool isPersisted(const std::string& activation) {
    return !KZS::UserDataCloudAdapter::instance()->get(keyOf(activation)).empty();
}

}  // namespace DebugNodeVisibility
