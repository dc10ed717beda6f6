#pragma once

class IContentController;

namespace engine {
class Scene;
}

namespace qxServices {

// The banner layout: shows or hides the banner and shrinks and shifts the running scene's
// tag-1 layer so that the banner does not cover it.
class AdGeneratorService {
public:
    static AdGeneratorService* instance();

    void run(IContentController* contentController);
    // Back to the first state: no content controller, scales 1.
    void reset();

    // True hides the banner and gives the scene the full screen; false brings the banner back.
    void viewWithoutAds(bool scaleScene);
    // Null scene: the running one.
    void scaleScene(bool flag, engine::Scene* scene);
    bool shouldShowAds() const;
    void showAdsDebug();
    void hideAdsDebug();

    void setActive(bool active);
    void inAppPurchaseCompleted();
    void inAppPurchaseCancelled();
    void reload();
    void checkConfiguration();
    void copyRootViewController();
    void configurationUpdate();
    void closeModalView();

    bool lastViewWithoutAds() const { return m_lastViewWithoutAds; }
    bool isDebugHidden() const { return m_debugHidden; }
    float sceneYScale() const { return m_yScale; }
    float sceneXScale() const { return m_xScale; }

private:
    AdGeneratorService();
    void setBlockingView(bool shown);

    bool m_lastViewWithoutAds = false;
    bool m_debugHidden = false;
    float m_yScale = 1.0f;
    float m_xScale = 1.0f;
    IContentController* m_contentController = nullptr;
};

}  // namespace qxServices
