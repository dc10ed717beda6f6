#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kzs/NotificationData.h"
#include "kzs/view/KZNodeTouchObserverInterface.h"

namespace engine {
class Dictionary;
}
class GameCharacterInterface;

// Turns the game's analytics notifications into calls of the analytics sink:
// "logAnalyticsEvent" and "endAnalyticsTimedEvent" (plain and timed events, parameters as
// names and values), "logComplexAnalyticsEvent" and "logComplexSpecialOfferAnalyticsEvent"
// (a JSON template per event, filled from the payload, with the player's common
// parameters). As a node-touch observer it logs button clicks and UI interactions. The
// scene controller makes one for its model when its scene is shown and deletes it on exit.
class AnalyticsObserver : public KZNodeTouchObserverInterface {
public:
    // The model may be null: the common parameters are then all 0.
    explicit AnalyticsObserver(GameCharacterInterface* model);
    virtual ~AnalyticsObserver();
    AnalyticsObserver(const AnalyticsObserver&) = delete;
    AnalyticsObserver& operator=(const AnalyticsObserver&) = delete;

    void registerObserver();
    void unregisterObserver();

    void logEvent(const KZS::NotificationData& data);
    void endTimedEvent(const KZS::NotificationData& data);
    void logComplexEvent(const KZS::NotificationData& data);
    void logComplexSpecialOfferEvent(const KZS::NotificationData& data);

    // Logs "Botton_Clicked" with the node's "uniqueId" (else "toolId") and the UI
    // interaction of its "uiInteractionId"; never takes the touch.
    bool nodeTouchBegan(engine::Node* node, engine::Touch* touch, engine::Event* event) override;
    void nodeTouchMoved(engine::Node* node, engine::Touch* touch, engine::Event* event) override;
    void nodeTouchEnded(engine::Node* node, engine::Touch* touch, engine::Event* event) override;
    void nodeTouchCancelled(engine::Node* node, engine::Touch* touch, engine::Event* event) override;

    // Splits a payload into the event name, the timed flag ("timed" = "yes") and the other
    // parameters, an empty name or value given as "None"; false for a payload with no keys.
    bool extractEventParams(engine::Dictionary* payload, bool& timed, std::string& name,
                            std::vector<std::string>& keys, std::vector<std::string>& values) const;
    // The template key: the name, or for "transaction" the name and its "transactionTypeInternal".
    std::string getLookupEventName(const std::string& name, const std::vector<std::string>& keys,
                                   const std::vector<std::string>& values) const;
    // The members of the payload's array under the key, each filled from one of its
    // dictionaries with the member template, separated by commas; "" without such an array.
    std::string createJSONArray(engine::Dictionary* payload, const std::string& arrayKey,
                                const std::string& memberTemplateName);
    std::string getFormattedCommonParams() const;
    void logUIInteractionComplexEvent(engine::Node* node, const std::string& uiName);
    void validateAndRepairParam(std::string& param) const;

private:
    using Handler = void (AnalyticsObserver::*)(const KZS::NotificationData&);
    void observe(const char* name, Handler handler);
    static std::string sdkVersion();

    int m_levelOverride = -1;
    std::set<std::string> m_openTimedEvents;
    std::map<std::string, std::string> m_templates;
    GameCharacterInterface* m_model;
};
