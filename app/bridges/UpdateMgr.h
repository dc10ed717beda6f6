#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "kzs/services/INotification.h"

namespace qxServices {

// Hears the SDK's configuration downloads: when a new configuration is in, it logs how long
// that took and publishes whether the app rater may show.
class UpdateMgr : public KZS::INotification {
public:
    // Carries the update step's timer.
    class UpdateMgrTimer : public engine::Ref {
    public:
        explicit UpdateMgrTimer(UpdateMgr& manager) : m_manager(manager) {}
        ~UpdateMgrTimer() override;
        void updateAppRaterStatus(float);

    private:
        UpdateMgr& m_manager;
    };

    static UpdateMgr* instance();

    void fileLoaded(const std::string& name) override;
    void fileDoesntExist(const std::string& name) override;
    void fileNotReachable(const std::string& name) override;
    void configurationUpdateDone() override;
    void fileInProgress(unsigned long progress) override;
    void muteTestResponse(bool muted) override;

    void setFirstSceneShown(bool shown) { m_firstSceneShown = shown; }
    bool isFirstSceneShown() const { return m_firstSceneShown; }
    void updateAppRaterStatus();

private:
    UpdateMgr();

    UpdateMgrTimer m_timer;
    bool m_firstSceneShown = false;
};

}  // namespace qxServices
