/*
 * Gives the application one shared object whose calls pass unchanged to the wrapper it owns. It
 * adds no checks and no state of its own, so results and failure values are those of the wrapper.
 */
#pragma once

#include "app/bridges/ZORBBannersServiceWrapper.h"

namespace qxServices {

// The front of the Java banner service.
class ZORBBannersServiceManager {
public:
    static ZORBBannersServiceManager* instance();

    bool show() { return m_wrapper.show(); }
    void hide() { m_wrapper.hide(); }
    bool isBlockingViewNeeded() { return m_wrapper.isBlockingViewNeeded(); }
    float getAdHeight() { return m_wrapper.getAdHeight(); }
    void setLanguage(const char* language) { m_wrapper.setLanguage(language); }
    bool isActive() { return m_wrapper.isActive(); }
    bool isAlignedToTop() { return m_wrapper.isAlignedToTop(); }
    float getDensity() { return m_wrapper.getDensity(); }
    bool shouldScaleScene() { return m_wrapper.shouldScaleScene(); }
    bool isModalViewOpened() const { return m_wrapper.isModalViewOpened(); }

private:
    // Private, so that instance() is where the object gets built.
    ZORBBannersServiceManager() = default;

    ZORBBannersServiceWrapper m_wrapper;
};

}  // namespace qxServices
