#pragma once

#include <functional>
#include <string>

#include "kzs/services/IStorageDelegate.h"
#include "kzs/services/StorageService.h"

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

namespace engine {
class Node;
class Ref;
}  // namespace engine

// Ties the saved progress (currency scores, "Level", "xp") to the framework's cloud storage:
// connects, switches cloud use on or off from the cloud dialog's answers, syncs either way,
// reports the answers and restarts the game after a sync from the cloud. One per process,
// shared by the cover page and the pet scene; the current scene attaches itself with init.
// The attached scene and dialog node are held (retained when they are engine objects)
// until another attaches or the scene detaches, so the helper never calls a scene that died.
class CloudHelper : public KZS::IStorageDelegate {
public:
    enum ConnectDialogHook { kHookLevel = 0, kHookPurchase = 1, kHookSetting = 2, kHookDifference = 3 };
    using Conflicts = KZS::StorageService::Conflicts;
    using RestartHandler = std::function<void()>;

    static CloudHelper* getInstance(GameCharacterInterface* model);
    // Forgets the instance, as a new process does.
    static void resetInstance();
    // What a sync from the cloud restarts; the start-up installs the application's hard restart.
    static void setRestartHandler(RestartHandler handler);

    void initService();
    void init(NuzzlepodViewControllerInterface* view, engine::Node* dialogNode);
    void detach(NuzzlepodViewControllerInterface* view);
    void connect();
    bool isConnected() const;
    bool isUsingCloud() const;
    void enable(bool use);
    void sync(bool toCloud);
    void enableCloudDialogs(bool enabled) { m_dialogsEnabled = enabled; }
    bool isCloudDialogsEnabled() const { return m_dialogsEnabled; }
    bool shouldShowCloudDialogs() const { return false; }
    bool showConnectDialog(ConnectDialogHook) { return false; }
    bool showUseDialog(ConnectDialogHook) { return false; }
    bool showSyncDialog() { return false; }
    void notify(const std::string&) {}
    void notifyCloudButtonState();
    void notifyProfileOptionsDialogState();
    bool isCloudDialogLoaded() const;
    bool isDialogSeen(const std::string& name) const;
    void setDialogSeen(const std::string& name) const;
    void setUseCloudPending(bool pending) const;
    bool isUseCloudPending() const;
    void enableCloudIfPending() const;
    void getConflicts(Conflicts& conflicts) const;
    static int getRemoteValue(const Conflicts& conflicts, const std::string& key);
    bool shouldShowSyncDialog(const Conflicts& conflicts) const;
    bool updateSyncDialogProgressBars(const Conflicts& conflicts);
    void setDialogType(const std::string& type) { m_type = type; }
    void setDialogButton(const std::string& button) { m_button = button; }
    void setDialogTrigger(ConnectDialogHook hook);
    void react(const std::string& action);
    void sendCloudAnalitycs();

    void diffDettected() override {}
    void syncFromCloudWillStart() override {}
    void syncFromCloudDidFinish() override;
    void connectionStateChanged(bool connected) override;
    void remoteValuesChanged() override {}

    ~CloudHelper() override;

private:
    explicit CloudHelper(GameCharacterInterface* model);
    void post(const char* name);
    void hold(engine::Ref* kept);

    NuzzlepodViewControllerInterface* m_view = nullptr;
    GameCharacterInterface* m_model;
    engine::Node* m_dialogNode = nullptr;
    engine::Ref* m_heldView = nullptr;
    bool m_dialogsEnabled = true;
    std::string m_trigger = "N/A";
    std::string m_type = "N/A";
    std::string m_button = "N/A";
};
