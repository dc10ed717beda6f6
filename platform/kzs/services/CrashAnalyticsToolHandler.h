#pragma once

#include <string>
#include <vector>

namespace KZS {

// The crash reporter's breadcrumb trail: each breadcrumb is kept, in order, for tests and the host.
class CrashAnalyticsToolHandler {
public:
    struct Breadcrumb {
        std::string text;
        std::string key;
    };

    static void leaveBreadcrumb(const std::string& text, const std::string& key);
    static const std::vector<Breadcrumb>& breadcrumbs();
    static void clearBreadcrumbs();
};

}  // namespace KZS
