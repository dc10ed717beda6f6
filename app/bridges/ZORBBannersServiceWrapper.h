#pragma once

namespace qxServices {

// The Java banner service. A failed call is traced and answers false, 0 or nothing.
class ZORBBannersServiceWrapper {
public:
    static const char* const kClassPath;

    bool show();
    void hide();
    bool isBlockingViewNeeded();
    float getAdHeight();
    bool isActive();
    bool isAlignedToTop();
    float getDensity();
    bool shouldScaleScene();
    void setLanguage(const char* language);
    bool isModalViewOpened() const;

private:
    bool callBoolean(const char* method);
    float callFloat(const char* method);
};

}  // namespace qxServices
