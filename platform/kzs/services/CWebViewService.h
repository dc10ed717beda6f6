#pragma once

#include <string>
#include <vector>

#include "kzs/services/WebViewParams.h"

namespace qxServices {

// The framework's web view: it keeps each page it was asked to open.
class CWebViewService {
public:
    struct Opened {
        std::string path;
        WebViewParams params;
        bool localFile;
    };

    static CWebViewService* instance();

    void openWebView(const std::string& url, const WebViewParams& params);
    void openWebViewWithLocalFile(const std::string& path, const WebViewParams& params);

    const std::vector<Opened>& opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

private:
    CWebViewService() = default;

    std::vector<Opened> m_opened;
};

}  // namespace qxServices
