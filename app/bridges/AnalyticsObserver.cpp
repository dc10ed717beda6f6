/*
 * Turns notifications and touches on layout nodes into analytics calls. Plain events pass their
 * payload on as keys and values, while complex ones fill a JSON template and gain a common set of
 * members about the player and the versions. Both routes take payloads apart with
 * extractEventParams. Two pieces of state matter: the names of timed events still open, which must
 * be started before they are ended, and a level override that lasts for one complex event.
 */
#include "app/bridges/AnalyticsObserver.h"

#include <cstdlib>

#include "app/GlobalConstants.h"
#include "app/bridges/AnalyticsJson.h"
#include "app/bridges/AnalyticsTemplates.h"
#include "app/bridges/AppContextObserver.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/AppLauncher.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/QxAnalytics.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZDraggableNodeInterface.h"

namespace gc = GlobalConstants;

using KZS::qxAnalytics::QxAnalytics;

namespace {

// A post without a payload is the poster's error.
engine::Dictionary* payloadOf(const KZS::NotificationData& data) {
    if (!data.dictionary) KZS::qx_assert(__FILE__, __LINE__, "payload.dictionary");
    return data.dictionary;
}
}  // namespace

// The templates are built before the body registers the handlers, so a notification cannot find
// them missing.
AnalyticsObserver::AnalyticsObserver(GameCharacterInterface* model)
    : m_templates(AnalyticsTemplates::build()), m_model(model) {
    registerObserver();
}

// The registered handlers capture this object, so they have to be removed before it goes away.
AnalyticsObserver::~AnalyticsObserver() { unregisterObserver(); }

void AnalyticsObserver::registerObserver() {
    // Removing first makes a repeated call harmless: otherwise one post could reach the same
    // handler twice.
    unregisterObserver();
    observe(gc::Notifications::LogAnalyticsEvent, &AnalyticsObserver::logEvent);
    observe(gc::Notifications::EndAnalyticsTimedEvent, &AnalyticsObserver::endTimedEvent);
    observe(gc::Notifications::LogComplexAnalyticsEvent, &AnalyticsObserver::logComplexEvent);
    observe(gc::Notifications::LogComplexSpecialOfferAnalyticsEvent,
            &AnalyticsObserver::logComplexSpecialOfferEvent);
}

void AnalyticsObserver::unregisterObserver() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

// Binds a member function to a notification name, so the handlers share one signature and
// registration stays a list of pairs.
void AnalyticsObserver::observe(const char* name, Handler handler) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        name, this,
        [this, handler](const std::string&, const KZS::NotificationData& data) { (this->*handler)(data); });
}

// Splits a payload into the event's name, its timed flag and its parameters. For a null or empty
// payload it returns false and leaves the outputs as the caller set them; the handlers ignore the
// result and rely on those starting values.
bool AnalyticsObserver::extractEventParams(engine::Dictionary* payload, bool& timed, std::string& name,
                                           std::vector<std::string>& keys,
                                           std::vector<std::string>& values) const {
    std::vector<std::string> all = payload ? payload->allKeys() : std::vector<std::string>();
    if (all.empty()) return false;
    for (const std::string& key : all) {
        std::string value = payload->valueForKey(key);
        // The name is kept out of the repair below. An empty one must stay empty, because logEvent
        // and endTimedEvent use that to drop the post; "None" would be logged as an event.
        if (key == "eventName") {
            name = value;
        } else if (key == "timed") {
            // Exactly "yes"; "Yes" or "true" leaves the event untimed.
            timed = value == "yes";
        } else {
            // Key and value are added together, so the two lists keep the same length and order,
            // on which the later lookups by index depend.
            keys.push_back(key);
            values.push_back(value);
            validateAndRepairParam(keys.back());
            validateAndRepairParam(values.back());
        }
    }
    return true;
}

void AnalyticsObserver::logEvent(const KZS::NotificationData& data) {
    bool timed = false;
    std::string name;
    std::vector<std::string> keys, values;
    extractEventParams(payloadOf(data), timed, name, keys, values);
    if (name.empty()) return;
    // While a timed event is open, another post with its name is refused, even one that is not
    // timed.
    if (m_openTimedEvents.count(name)) {
        qxLog(kLogError, "QX",
              "AnalyticsObserver - trying to log Analytics event %s before ending previous timed event",
              name.c_str());
        return;
    }
    if (timed) m_openTimedEvents.insert(name);
    QxAnalytics::logEventWithParams(timed, name, keys, values);
}

void AnalyticsObserver::endTimedEvent(const KZS::NotificationData& data) {
    bool timed = false;
    std::string name;
    std::vector<std::string> keys, values;
    extractEventParams(payloadOf(data), timed, name, keys, values);
    if (name.empty()) return;
    // erase returns the number of names removed, so 0 means that the event was not open. The same
    // call closes it, and a second end is refused.
    if (!m_openTimedEvents.erase(name)) {
        qxLog(kLogError, "QX", "AnalyticsObserver - trying to end Analytics timed event %s before logging it",
              name.c_str());
        return;
    }
    QxAnalytics::endTimedEventWithParams(name, keys, values);
}

// Chooses the template, not the name that is sent. A "transaction" whose "transactionTypeInternal"
// is "Gift" looks up "transactionGift"; without that key the plain name is used.
std::string AnalyticsObserver::getLookupEventName(const std::string& name,
                                                  const std::vector<std::string>& keys,
                                                  const std::vector<std::string>& values) const {
    if (name != "transaction") return name;
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i] == "transactionTypeInternal") return name + values[i];
    return name;
}

// Builds the whole JSON object for one event. Unlike logEvent it does not stop at an empty name.
void AnalyticsObserver::logComplexEvent(const KZS::NotificationData& data) {
    engine::Dictionary* payload = payloadOf(data);
    bool timed = false;
    std::string name;
    std::vector<std::string> keys, values;
    extractEventParams(payload, timed, name, keys, values);
    // An array member's template would not make members of an object: such a name has no template.
    std::string lookup = getLookupEventName(name, keys, values);
    std::string json = AnalyticsTemplates::isArrayMember(lookup)
                           ? std::string()
                           : AnalyticsJson::fill(m_templates[lookup], keys, values);
    // A level-up event reports the level from its payload instead of the model's: "levelUpName" of
    // "7" gives 7, and text that is not a number gives 0. The value -1 means no override.
    m_levelOverride =
        name == "levelUp" && payload ? std::atoi(payload->valueForKey("levelUpName").c_str()) : -1;
    // Nothing is put between the two parts, so a template that is not empty has to bring its own
    // closing comma.
    json = "{" + json + getFormattedCommonParams() + "}";
    // Cleared straight after use; otherwise later events would carry this level as well.
    m_levelOverride = -1;
    // The filter runs on the finished text, so it covers the common members too.
    if (m_model) m_model->applyExternalNamesFilter(json);
    // Sent under the original name, even when a longer one selected the template.
    QxAnalytics::logEventWithJsonParams(name, json);
}

// Fills one member template for each element and joins the results with commas, without enclosing
// brackets. A missing list gives an empty string. An element that is not a dictionary still takes
// its place, filled without values.
std::string AnalyticsObserver::createJSONArray(engine::Dictionary* payload, const std::string& arrayKey,
                                               const std::string& memberTemplateName) {
    auto* elements = payload ? dynamic_cast<engine::Array*>(payload->objectForKey(arrayKey)) : nullptr;
    if (!elements) return std::string();
    const std::string& memberTemplate = m_templates[memberTemplateName];
    std::string result;
    for (std::size_t i = 0; i < elements->count(); ++i) {
        std::vector<std::string> keys, values;
        if (auto* element = dynamic_cast<engine::Dictionary*>(elements->objectAtIndex(i)))
            for (const std::string& key : element->allKeys()) {
                keys.push_back(key);
                values.push_back(element->valueForKey(key));
            }
        result += (i ? "," : "") + AnalyticsJson::fill(memberTemplate, keys, values);
    }
    return result;
}

// Replaces the two lists by their JSON text and then follows the ordinary route. The conversion
// has to come first, because extractEventParams reads each entry as a string. It changes the
// payload itself, so whoever else holds that dictionary sees the strings instead of the lists.
void AnalyticsObserver::logComplexSpecialOfferEvent(const KZS::NotificationData& data) {
    engine::Dictionary* payload = payloadOf(data);
    if (!payload) return;
    // The text is built before the list is removed from the payload, since the list is read from
    // there.
    std::string items = createJSONArray(payload, "payloadItemsKey", "receivedItemArrayMember");
    payload->removeObjectForKey("payloadItemsKey");
    payload->setString(items, "receivedItemsArray");
    std::string currencies = createJSONArray(payload, "payloadCurrenciesKey", "virtualCurrencyArrayMember");
    payload->removeObjectForKey("payloadCurrenciesKey");
    payload->setString(currencies, "virtualCurrenciesItemsArray");
    logComplexEvent(data);
}

// Without a model the player's figures are sent as 0, while the versions are still filled in.
std::string AnalyticsObserver::getFormattedCommonParams() const {
    int level = 0, xp = 0, coins = 0, gems = 0, minutes = 0;
    if (m_model) {
        level = m_model->getCurrentLevel();
        xp = m_model->getXp();
        coins = m_model->getCurrencyAmount("Coins");
        gems = m_model->getCurrencyAmount("Gems");
        // Integer division drops the remainder: 125 gives 2.
        minutes = m_model->getTotalPlayTime() / 60;
    }
    // Set only while logComplexEvent handles a level-up; it replaces the model's level here.
    if (m_levelOverride != -1) level = m_levelOverride;
    const std::vector<std::string> keys{
        "userLevel",     "userXP",    "coinBalance", "gemBalance", "totalMinutesGamePlayed",
        "clientVersion", "sdkVersion"};
    const std::vector<std::string> values{
        std::to_string(level), std::to_string(xp),      std::to_string(coins),
        std::to_string(gems),  std::to_string(minutes), KZS::AppLauncher::getAppVersion(),
        sdkVersion()};
    // The numbers go into bare places and stay JSON numbers. The two versions stand in quotes, so
    // they are escaped as text.
    return AnalyticsJson::fill(
        "\"userLevel\": $userLevel$, \"userXP\": $userXP$, \"coinBalance\": $coinBalance$, "
        "\"gemBalance\": $gemBalance$, \"totalMinutesGamePlayed\": $totalMinutesGamePlayed$, "
        "\"clientVersion\": \"$clientVersion$\", \"sdkVersion\": \"$sdkVersion$\"",
        keys, values);
}

// "engineVersion" is read once per process and kept; while it is empty, the part of
// "versionInfo" between its first '=' and its first '('.
std::string AnalyticsObserver::sdkVersion() {
    KZS::ConfigurationService* configuration = KZS::ConfigurationService::instance();
    static const std::string engineVersion = configuration->getString("engineVersion");
    if (!engineVersion.empty()) return engineVersion;
    const std::string info = configuration->getString("versionInfo");
    const std::size_t equals = info.find('='), bracket = info.find('(');
    // Both marks must be present and in this order, or the length below would be wrong. For
    // "v=1.2(3)" they are at 1 and 5, and the result is "1.2".
    if (equals == std::string::npos || bracket == std::string::npos || bracket < equals) return "";
    return info.substr(equals + 1, bracket - equals - 1);
}

// Does its logging when the touch begins and returns false on every path. One touch can send two
// events: a button event for an identifier and an interaction event for a "uiInteractionId".
bool AnalyticsObserver::nodeTouchBegan(engine::Node* node, engine::Touch*, engine::Event*) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    if (!properties) return false;
    // A node that has "uniqueId" is identified by it even if the value is empty; "toolId" is read
    // only when the property is absent.
    std::string buttonId =
        properties->getStringProperty(properties->hasProperty("uniqueId") ? "uniqueId" : "toolId");
    std::string uiName = properties->getStringProperty("uiInteractionId");
    if (!buttonId.empty()) QxAnalytics::logEventWithParam(false, "Botton_Clicked", "Button_ID", buttonId);
    if (!uiName.empty()) logUIInteractionComplexEvent(node, uiName);
    return false;
}

void AnalyticsObserver::nodeTouchMoved(engine::Node*, engine::Touch*, engine::Event*) {}
void AnalyticsObserver::nodeTouchEnded(engine::Node*, engine::Touch*, engine::Event*) {}
void AnalyticsObserver::nodeTouchCancelled(engine::Node*, engine::Touch*, engine::Event*) {}

// Needs the model, so without one this event is dropped although the button event has already been
// sent.
void AnalyticsObserver::logUIInteractionComplexEvent(engine::Node* node, const std::string& uiName) {
    if (!m_model) return;
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    std::string type = properties ? properties->getStringProperty("uiInteractionType") : std::string();
    const AppContextObserver* context = AppContextObserver::current();
    const std::vector<std::string> keys{"UIName", "UIAction", "UIType", "UILocation"};
    // "Drag" is decided by the node's type, not by what the finger does: a draggable node that is
    // merely tapped is reported as "Drag" as well.
    const std::vector<std::string> values{
        uiName, dynamic_cast<KZDraggableNodeInterface*>(node) ? "Drag" : "Click",
        type.empty() ? "Unknown" : type, context ? context->getLocationContext() : "Unknown"};
    std::string json = AnalyticsJson::fill(AnalyticsTemplates::uiInteraction(), keys, values);
    // As in logComplexEvent, the template has to supply the comma before the common members.
    QxAnalytics::logEventWithJsonParams("uiInteraction", "{" + json + getFormattedCommonParams() + "}");
}

// "None" is the word that AnalyticsJson writes as null in a bare place; inside a quoted string it
// stays as the text None.
void AnalyticsObserver::validateAndRepairParam(std::string& param) const {
    if (param.empty()) param = "None";
}
