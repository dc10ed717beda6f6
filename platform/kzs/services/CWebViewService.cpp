/*
 * Stands in for a browser view by recording each page and holding one flag for whether a page is
 * shown. Opening sets the flag; the player's actions need it and turn into notifications with a
 * dictionary payload.
 */
#include "kzs/services/CWebViewService.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "kzs/NotificationCenter.h"
#include "kzs/NotificationData.h"

namespace qxServices {

namespace {
void post(const char* name, engine::Dictionary* payload) {
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}
}  // namespace

CWebViewService* CWebViewService::instance() {
    static CWebViewService service;
    return &service;
}

void CWebViewService::openWebView(const std::string& url, const WebViewParams& params) {
    m_opened.push_back({url, params, false});
    m_pageShown = true;
}

void CWebViewService::openWebViewWithLocalFile(const std::string& path, const WebViewParams& params) {
    m_opened.push_back({path, params, true});
    m_pageShown = true;
}

void CWebViewService::clear() {
    m_opened.clear();
    // No "WebViewClosed" is posted here, unlike in closePage.
    m_pageShown = false;
}

bool CWebViewService::tapLink(const std::string& scheme) {
    if (!m_pageShown) return false;
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(scheme, "scheme");
    payload->setString(scheme + "://", "url");
    post("WebViewURLClicked", payload);
    return true;
}

bool CWebViewService::closePage() {
    if (!m_pageShown) return false;
    // Dropped before the notification, so a listener that opens a new page from it does not have
    // its flag overwritten.
    m_pageShown = false;
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(kClosedByPlayer), "flags");
    post("WebViewClosed", payload);
    return true;
}

}  // namespace qxServices
