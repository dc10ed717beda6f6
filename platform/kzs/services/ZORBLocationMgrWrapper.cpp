#include "kzs/services/ZORBLocationMgrWrapper.h"

namespace KZS {

namespace {
struct Script {
    std::vector<std::string> calls;
    std::map<std::string, int> readiness;
    std::map<std::string, int> showResults;
    std::string houseAds;
};

Script& script() {
    static Script recorded;
    return recorded;
}

int answer(const std::map<std::string, int>& answers, const std::string& name) {
    auto found = answers.find(name);
    return found == answers.end() ? 0 : found->second;
}

void record(const std::string& call) { script().calls.push_back(call); }
}  // namespace

ZORBLocationMgrWrapper::ZORBLocationMgrWrapper(IZORBLocationMgrWrapperDelegate* delegate)
    : m_delegate(delegate) {}

ZORBLocationMgrWrapper::~ZORBLocationMgrWrapper() = default;

void ZORBLocationMgrWrapper::reportLocation(const std::string& name) {
    record("reportLocation(" + name + ")");
}

int ZORBLocationMgrWrapper::isLocationReady(const std::string& name) {
    record("isLocationReady(" + name + ")");
    return answer(script().readiness, name);
}

int ZORBLocationMgrWrapper::show(const std::string& name) {
    record("show(" + name + ")");
    return answer(script().showResults, name);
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

}  // namespace KZS
