#pragma once

#include <string>

#include "kzs/services/WebViewParams.h"

// Opens pages in the framework's web view.
class WebViewHelper {
public:
    // A local page with the standard close button and tap sound.
    static void openWebView(const std::string& path);
    // A local page is found among the resources and opened by its path inside the resource
    // folder; a page that is not there is logged and not opened.
    static void openWebView(const std::string& path, const qxServices::WebViewParams& params, bool local);

    static qxServices::WebViewParams standardParams();
    // A resolved path made relative to the resource folder when it lies inside it.
    static std::string pathInsideResources(const std::string& path);
};
