/*
 * Appends breadcrumbs to one shared list, repeats included, with no limit until it is cleared. The
 * reference handed out is to the live list, so later changes show through it.
 */
#include "kzs/services/CrashAnalyticsToolHandler.h"

namespace KZS {

namespace {
std::vector<CrashAnalyticsToolHandler::Breadcrumb>& trail() {
    static std::vector<CrashAnalyticsToolHandler::Breadcrumb> breadcrumbs;
    return breadcrumbs;
}
}  // namespace

void CrashAnalyticsToolHandler::leaveBreadcrumb(const std::string& text, const std::string& key) {
    trail().push_back(Breadcrumb{text, key});
}

const std::vector<CrashAnalyticsToolHandler::Breadcrumb>& CrashAnalyticsToolHandler::breadcrumbs() {
    return trail();
}

void CrashAnalyticsToolHandler::clearBreadcrumbs() { trail().clear(); }

}  // namespace KZS
