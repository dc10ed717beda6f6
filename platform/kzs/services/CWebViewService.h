#pragma once

#include <string>
#include <vector>

#include "kzs/services/WebViewParams.h"

namespace qxServices {

// The framework's web view: it keeps each page it was asked to open. The page on screen
// reports, as on the device, a link the player taps ("WebViewURLClicked" with its "scheme"
// and "url") and its close ("WebViewClosed" with the view's "flags"; bit 0: the player
// closed it with its close button).
class CWebViewService {
public:
    struct Opened {
        std::string path;
        WebViewParams params;
        bool localFile;
    };

    static constexpr int kClosedByPlayer = 1;

    static CWebViewService* instance();

    void openWebView(const std::string& url, const WebViewParams& params);
    void openWebViewWithLocalFile(const std::string& path, const WebViewParams& params);

    const std::vector<Opened>& opened() const { return m_opened; }
    bool isPageShown() const { return m_pageShown; }
    void clear();

    // The player on the page shown; false when none is.
    bool tapLink(const std::string& scheme);
    bool closePage();

private:
    CWebViewService() = default;

    std::vector<Opened> m_opened;
    bool m_pageShown = false;
};

}  // namespace qxServices
