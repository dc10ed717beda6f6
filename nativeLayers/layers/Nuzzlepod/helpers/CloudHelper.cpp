/*
 * Places one object between the cloud storage service and whichever scene is attached. The
 * constructor registers it as the service's delegate and the destructor withdraws it. Dialog
 * answers enter at react, which sets the texts for the analytics report and drives the service;
 * the service answers through syncFromCloudDidFinish and connectionStateChanged. View and dialog
 * node may be null between scenes, so the methods that use them test them first. The pending mark
 * and the dialogs already seen live in the user data service, where they outlast the process.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"

#include <cstdlib>

#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/AppLauncher.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace {

const char* const kUseCloudPending = "useCloudPending";
const char* const kCloudUse = "cloudUse";

// Never destroyed but by resetInstance: the storage service may already be gone at exit.
CloudHelper*& instance() {
    // Returned by reference, so getInstance and resetInstance can assign the pointer itself.
    static CloudHelper* helper = nullptr;
    return helper;
}

CloudHelper::RestartHandler& restartHandler() {
    static CloudHelper::RestartHandler handler;
    return handler;
}

KZS::StorageService* storage() { return KZS::StorageService::getSharedInstance(); }

void setBar(engine::Node* root, const char* toolId, float percent) {
    // Does nothing when no node has this toolId or when the node is not a progress bar.
    if (auto* bar = dynamic_cast<KZProgressBar*>(KZLayer::getChildByProperty(root, "toolId", toolId))) {
        bar->setPercentage(percent, 0);
    }
}

}  // namespace

CloudHelper* CloudHelper::getInstance(GameCharacterInterface* model) {
    // The model counts on the first call alone; later calls return the existing helper and ignore
    // their argument.
    if (!instance()) instance() = new CloudHelper(model);
    return instance();
}

void CloudHelper::resetInstance() {
    delete instance();
    instance() = nullptr;
}

void CloudHelper::setRestartHandler(RestartHandler handler) { restartHandler() = std::move(handler); }

CloudHelper::CloudHelper(GameCharacterInterface* model) : m_model(model) { initService(); }

CloudHelper::~CloudHelper() {
    // Registers a null delegate before the object goes, so the service keeps no pointer to it.
    storage()->init(nullptr, 0, {});
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    hold(nullptr);
    if (m_dialogNode) m_dialogNode->release();
}

// Names the values to be synced: the model's currency scores if there is a model, then "Level" and
// "xp" in either case. The same two names are the keys that getRemoteValue is asked for later.
void CloudHelper::initService() {
    std::vector<std::string> keys;
    if (m_model) {
        for (const std::string& score : m_model->getCurrencyScores()) keys.push_back(score);
    }
    keys.push_back("Level");
    keys.push_back("xp");
    storage()->init(this, 0, keys);
}

void CloudHelper::hold(engine::Ref* kept) {
    // Retain comes before release: when the same view attaches again, releasing first could
    // destroy it.
    if (kept) kept->retain();
    if (m_heldView) m_heldView->release();
    m_heldView = kept;
}

void CloudHelper::init(NuzzlepodViewControllerInterface* view, engine::Node* dialogNode) {
    // The interface need not be an engine object. If the cast gives null, the view is used without
    // being retained and must call detach before it dies.
    hold(dynamic_cast<engine::Ref*>(view));
    m_view = view;
    if (dialogNode) dialogNode->retain();
    if (m_dialogNode) m_dialogNode->release();
    m_dialogNode = dialogNode;
}

void CloudHelper::detach(NuzzlepodViewControllerInterface* view) {
    // During a scene change the new scene may attach before the old one detaches; the late detach
    // must not drop the new scene.
    if (view != m_view) return;
    init(nullptr, nullptr);
}

void CloudHelper::connect() {
    // With a connection already up, a pending wish is carried out here. Otherwise
    // connectionStateChanged does it once the connection is there.
    if (isConnected()) enableCloudIfPending();
    storage()->connect();
}

bool CloudHelper::isConnected() const { return storage()->isConnected(); }

bool CloudHelper::isUsingCloud() const { return storage()->useCloud(); }

void CloudHelper::enable(bool use) { storage()->setCloud(use); }

void CloudHelper::sync(bool toCloud) {
    if (toCloud)
        storage()->localToRemote();
    else
        storage()->remoteToLocal();
}

void CloudHelper::post(const char* name) {
    if (m_view) m_view->postNotification(name, nullptr);
}

void CloudHelper::notifyCloudButtonState() {
    // Connection is tested first: whether the cloud is in use decides between the other two
    // buttons only once there is a connection.
    if (!isConnected())
        post("connectToCloudButton");
    else if (isUsingCloud())
        post("dontUseCloudButton");
    else
        post("useCloudButton");
}

void CloudHelper::notifyProfileOptionsDialogState() { post("withoutCloudButton"); }

bool CloudHelper::isCloudDialogLoaded() const {
    return m_dialogNode && KZLayer::getChildByProperty(m_dialogNode, "dialogCategory", "iCloud");
}

bool CloudHelper::isDialogSeen(const std::string& name) const {
    return KZS::UserDataService::instance()->get(name) == KZS::AppLauncher::getAppVersion();
}

void CloudHelper::setDialogSeen(const std::string& name) const {
    KZS::UserDataService::instance()->put(name, KZS::AppLauncher::getAppVersion());
    KZS::UserDataService::instance()->save();
}

void CloudHelper::setUseCloudPending(bool pending) const {
    KZS::UserDataService::instance()->put(kUseCloudPending, pending ? "yes" : "no");
    KZS::UserDataService::instance()->save();
}

bool CloudHelper::isUseCloudPending() const {
    // Anything but the exact text "yes" counts as not pending.
    return std::string(KZS::UserDataService::instance()->get(kUseCloudPending)) == "yes";
}

void CloudHelper::enableCloudIfPending() const {
    if (!isUseCloudPending()) return;
    storage()->setCloud(true);
    // Clearing the mark makes the wish work once; left set, it would switch the cloud on again at
    // a later connection even after the player had turned it off.
    setUseCloudPending(false);
}

void CloudHelper::getConflicts(Conflicts& conflicts) const { storage()->getConflicts(0, conflicts); }

// The second text of a conflict entry is the remote value. A missing or empty one gives -1, while
// text that is not a number gives 0 through atoi, so callers can tell "absent" from zero.
int CloudHelper::getRemoteValue(const Conflicts& conflicts, const std::string& key) {
    const auto found = conflicts.find(key);
    if (found == conflicts.end() || found->second.second.empty()) return -1;
    return std::atoi(found->second.second.c_str());
}

bool CloudHelper::shouldShowSyncDialog(const Conflicts& conflicts) const {
    // A remote level of 3 is worth asking about, 2 is not; a missing level arrives as -1 and fails
    // too.
    return getRemoteValue(conflicts, "Level") > 2;
}

bool CloudHelper::updateSyncDialogProgressBars(const Conflicts& conflicts) {
    if (!m_model || !m_view || !m_dialogNode) return false;
    const int remoteLevel = getRemoteValue(conflicts, "Level");
    const int remoteXp = getRemoteValue(conflicts, "xp");
    // Both remote values are needed, since the remote percentage is worked out from xp within its
    // level. Nothing has been posted or drawn yet when this returns false.
    if (remoteLevel < 0 || remoteXp < 0) return false;
    const int localLevel = m_model->getCurrentLevel();
    const int localPercent = m_model->getXpInPercents();
    const int remotePercent = m_model->getXpOfLevelInPercents(remoteXp, remoteLevel);
    m_view->postNotification("updateCloudSyncLabels",
                             HelperPosts::dictionary({{"localLevel", std::to_string(localLevel)},
                                                      {"remoteLevel", std::to_string(remoteLevel)}}));
    setBar(m_dialogNode, "localXP", static_cast<float>(localPercent));
    setBar(m_dialogNode, "remoteXP", static_cast<float>(remotePercent));
    return true;
}

void CloudHelper::setDialogTrigger(ConnectDialogHook hook) {
    switch (hook) {
        case kHookLevel:
            m_trigger = "level";
            break;
        case kHookPurchase:
            m_trigger = "purchase";
            break;
        case kHookSetting:
            m_trigger = "setting";
            break;
        // Takes kHookDifference and values outside the enum.
        default:
            m_trigger = "difference";
            break;
    }
}

// Answers other than those listed are ignored. "invite" and "close" store their texts but send no
// report.
void CloudHelper::react(const std::string& action) {
    if (action == "localToRemote" || action == "remoteToLocal") {
        m_button = action == "localToRemote" ? "keep_current" : "load_game";
        m_type = "load_game";
        // The report goes out before the sync, because a sync from the cloud ends in a restart of
        // the game.
        sendCloudAnalitycs();
        sync(action == "localToRemote");
    } else if (action == "enable") {
        m_button = "use_icloud";
        m_type = "sign_in";
        setDialogSeen(kCloudUse);
        sendCloudAnalitycs();
        storage()->setCloud(true);
        connect();
    } else if (action == "disable") {
        m_button = "local_only";
        m_type = "sign_in";
        setDialogSeen(kCloudUse);
        storage()->setCloud(false);
        sendCloudAnalitycs();
    } else if (action == "invite") {
        m_type = "using_icloud";
        setDialogSeen(kCloudUse);
        // The wish is stored rather than carried out, to be picked up by enableCloudIfPending.
        setUseCloudPending(true);
    } else if (action == "close") {
        m_button = "close";
        setDialogSeen(kCloudUse);
    }
}

void CloudHelper::sendCloudAnalitycs() {
    HelperPosts::postComplex(m_model && m_model->isDeltaDnaActive(), {{"eventName", "iCloud"},
                                                                      {"iCloudType", m_type},
                                                                      {"iCloudButton", m_button},
                                                                      {"iCloudTrigger", m_trigger}});
}

void CloudHelper::syncFromCloudDidFinish() {
    qxLog(kLogTrace, "QX", "CloudHelper::syncFromCloudDidFinish: restarting with the synced data");
    // The first call fetches the handler and the second runs it. An empty std::function would
    // throw when called, hence the test.
    if (restartHandler()) restartHandler()();
}

void CloudHelper::connectionStateChanged(bool connected) {
    if (connected) enableCloudIfPending();
}
