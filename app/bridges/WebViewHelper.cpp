/*
 * Opens a page either exactly as given or, when it is local, by a path looked up among the
 * resources. A local path goes through lookForFile and then pathInsideResources, which cuts off
 * the resource folder before the web view service gets it.
 */
#include "app/bridges/WebViewHelper.h"

#include "kzs/CMService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/CWebViewService.h"

qxServices::WebViewParams WebViewHelper::standardParams() {
    qxServices::WebViewParams params;
    const float values[6] = {50, 50, 85, 85, 92, 92};
    std::copy(values, values + 6, params.values);
    params.closeButtonImage = "platform/misc/kz_close_info.png";
    params.tapSound = "platform/misc/button_tap_new.mp3";
    return params;
}

void WebViewHelper::openWebView(const std::string& path) { openWebView(path, standardParams(), true); }

void WebViewHelper::openWebView(const std::string& path, const qxServices::WebViewParams& params,
                                bool local) {
    auto* webView = qxServices::CWebViewService::instance();
    if (!local) {
        webView->openWebView(path, params);
        return;
    }
    // A page that is not found goes on as the empty path: the web view service decides what
    // an empty page shows.
    std::string resolved = KZS::CMService::lookForFile(path);
    if (resolved.empty()) qxLog(kLogError, "QX", "WebViewHelper::openWebView: %s not found", path.c_str());
    webView->openWebViewWithLocalFile(pathInsideResources(resolved), params);
}

std::string WebViewHelper::pathInsideResources(const std::string& path) {
    std::string resources = KZS::CMService::getResourcePath();
    // With resources "/res/", the path "/res/web/a.html" becomes "web/a.html", while "/tmp/a.html"
    // and the empty path of a failed lookup come back unchanged. compare() stops at the end of a
    // shorter path, so no length check is needed.
    if (resources.empty() || path.compare(0, resources.size(), resources) != 0) return path;
    return path.substr(resources.size());
}
