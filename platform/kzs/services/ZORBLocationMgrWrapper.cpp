/*
 * Plays the SDK's side of ad locations from one static script shared by all managers. Calls made
 * on a manager are recorded and answered from the script; the announce functions change the script
 * first and then tell the delegates, so a delegate that asks back sees the new state. A show moves
 * a name through two sets, asked and then on screen, and an announcement whose name is not in the
 * set it needs is refused before anything changes.
 */
#include "kzs/services/ZORBLocationMgrWrapper.h"

#include <algorithm>
#include <set>

namespace KZS {

namespace {
// Everything reset() forgets. The managers alive are listed apart from it, so they stay registered
// through a reset.
struct Script {
    std::vector<std::string> calls;
    std::map<std::string, int> readiness;
    std::map<std::string, int> showResults;
    std::string houseAds;
    std::set<std::string> showsAsked;
    std::set<std::string> onScreen;
};

// The managers alive, whose delegates hear the SDK's events.
std::vector<ZORBLocationMgrWrapper*>& managers() {
    static std::vector<ZORBLocationMgrWrapper*> alive;
    return alive;
}

Script& script() {
    static Script recorded;
    return recorded;
}

// Looks up with find rather than operator[], so asking about an unknown name gives 0 without
// adding an entry.
int answer(const std::map<std::string, int>& answers, const std::string& name) {
    auto found = answers.find(name);
    return found == answers.end() ? 0 : found->second;
}

void record(const std::string& call) { script().calls.push_back(call); }

// Taken out of its set: false when it was not in it.
bool take(std::set<std::string>& names, const std::string& name) { return names.erase(name) > 0; }

// Clears both answers, as a location left with a show result of 1 could still be asked to show
// after its end.
void useUp(const std::string& name) {
    script().readiness[name] = 0;
    script().showResults[name] = 0;
}
}  // namespace

ZORBLocationMgrWrapper::ZORBLocationMgrWrapper(IZORBLocationMgrWrapperDelegate* delegate)
    : m_delegate(delegate) {
    managers().push_back(this);
}

ZORBLocationMgrWrapper::~ZORBLocationMgrWrapper() {
    managers().erase(std::remove(managers().begin(), managers().end(), this), managers().end());
}

void ZORBLocationMgrWrapper::reportLocation(const std::string& name) {
    record("reportLocation(" + name + ")");
}

int ZORBLocationMgrWrapper::isLocationReady(const std::string& name) {
    record("isLocationReady(" + name + ")");
    return answer(script().readiness, name);
}

int ZORBLocationMgrWrapper::show(const std::string& name) {
    record("show(" + name + ")");
    const int result = answer(script().showResults, name);
    // Only an accepted show opens the way to announceShown or announceShowFailed. The names form a
    // set, so two shows asked before either announcement count as one.
    if (result != 0) script().showsAsked.insert(name);
    return result;
}

void ZORBLocationMgrWrapper::setEnable(bool enabled) {
    record(std::string("setEnable(") + (enabled ? "true" : "false") + ")");
}

std::string ZORBLocationMgrWrapper::getHouseAdsConfiguration() {
    record("getHouseAdsConfiguration()");
    return script().houseAds;
}

std::vector<std::string> ZORBLocationMgrWrapper::calls() { return script().calls; }

void ZORBLocationMgrWrapper::setReadiness(const std::string& name, int readiness) {
    script().readiness[name] = readiness;
}

void ZORBLocationMgrWrapper::setShowResult(const std::string& name, int result) {
    script().showResults[name] = result;
}

void ZORBLocationMgrWrapper::setHouseAdsConfiguration(const std::string& configuration) {
    script().houseAds = configuration;
}

void ZORBLocationMgrWrapper::reset() { script() = Script(); }

template <typename Event>
bool ZORBLocationMgrWrapper::tellDelegates(Event event) {
    // Walks a copy, so a manager that a delegate makes during the event does not upset the loop
    // and first hears the next event.
    const std::vector<ZORBLocationMgrWrapper*> alive = managers();
    for (ZORBLocationMgrWrapper* manager : alive)
        if (manager->m_delegate) event(*manager->m_delegate);
    // Tells whether a manager was alive, not whether a delegate heard: a lone manager with a null
    // delegate still gives true.
    return !alive.empty();
}

bool ZORBLocationMgrWrapper::announceConfigurationLoaded() {
    return tellDelegates([](IZORBLocationMgrWrapperDelegate& delegate) { delegate.onConfigurationLoaded(); });
}

bool ZORBLocationMgrWrapper::announceLoaded(const std::string& name) {
    // Set before the delegates hear of it, so one that calls show() from onLocationLoaded already
    // gets 1.
    setReadiness(name, 1);
    setShowResult(name, 1);
    return tellDelegates(
        [&](IZORBLocationMgrWrapperDelegate& delegate) { delegate.onLocationLoaded(name, 0); });
}

bool ZORBLocationMgrWrapper::announceFailed(const std::string& name, const std::string& error) {
    useUp(name);
    return tellDelegates(
        [&](IZORBLocationMgrWrapperDelegate& delegate) { delegate.onLocationFailed(name, error); });
}

bool ZORBLocationMgrWrapper::announceShown(const std::string& name) {
    // Taking the name out is both the check and the change, so one accepted show can end in shown
    // or in show failed, not in both.
    if (!take(script().showsAsked, name)) return false;
    script().onScreen.insert(name);
    return tellDelegates(
        [&](IZORBLocationMgrWrapperDelegate& delegate) { delegate.onLocationShown(name, 0); });
}

bool ZORBLocationMgrWrapper::announceClosed(const std::string& name) {
    if (!take(script().onScreen, name)) return false;
    useUp(name);
    return tellDelegates(
        [&](IZORBLocationMgrWrapperDelegate& delegate) { delegate.onLocationClosed(name, 0); });
}

bool ZORBLocationMgrWrapper::announceShowFailed(const std::string& name) {
    if (!take(script().showsAsked, name)) return false;
    useUp(name);
    return tellDelegates(
        [&](IZORBLocationMgrWrapperDelegate& delegate) { delegate.onLocationShowFailed(name, 0); });
}

}  // namespace KZS
