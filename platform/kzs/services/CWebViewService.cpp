#include "kzs/services/CWebViewService.h"

namespace qxServices {

CWebViewService* CWebViewService::instance() {
    static CWebViewService service;
    return &service;
}

void CWebViewService::openWebView(const std::string& url, const WebViewParams& params) {
    m_opened.push_back({url, params, false});
}

void CWebViewService::openWebViewWithLocalFile(const std::string& path, const WebViewParams& params) {
    m_opened.push_back({path, params, true});
}

}  // namespace qxServices
