/*
 * Turns game happenings such as currency changes, room moves, purchases and mini-game results into
 * string key-value events, which postEvent hands to the notification center. The richer events
 * also need m_model.isDeltaDnaActive(), tested in postComplexEvent or at the top of the method.
 * Durations are the total play time minus a start kept in a member: a room change that is not
 * quiet moves the scene start on, and setMiniGameAnalytics supplies the mini-game's. A mini-game's
 * id, start and end reason must therefore be set before logMiniGameOverAnalytics, which uses them
 * and clears the reason.
 */
#include <cstdio>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

// Currency changes above this level are not posted. As a multiple of 10 it closes the last band,
// 71-80, completely.
const int kLastReportedLevel = 80;
// Kept at file scope, so it is shared by every controller instance and survives their destruction
// until resetFirstLocationClickLogged clears it.
bool s_firstLocationClickLogged = false;

const char* boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

// Values travel as engine strings, so callers turn numbers and flags into text first. The
// notification name decides which kind of event it is, and the sender is left null.
void NuzzlepodViewController::postEvent(const std::string& notification, const EventFields& fields) {
    engine::Dictionary* payload = engine::Dictionary::create();
    // setObject takes the value before the key, the reverse of the pair's order.
    for (const auto& field : fields) payload->setObject(engine::String::create(field.second), field.first);
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(notification, data, nullptr);
}

// Drops the event when the service is inactive. The caller has built the field list by then, so
// getters used in it run either way.
void NuzzlepodViewController::postComplexEvent(const EventFields& fields) {
    if (m_model.isDeltaDnaActive()) postEvent(gc::Notifications::LogComplexAnalyticsEvent, fields);
}

// The scene is not a parameter: it is the current location at the moment of the call, so call this
// before a move if the update belongs to the old room.
void NuzzlepodViewController::postMissionUpdate(const std::string& type, const std::string& toolId,
                                                const std::string& category, const std::string& times) {
    postEvent(gc::Notifications::MissionUpdate, {{"type", type},
                                                 {"toolId", toolId},
                                                 {"scene", getCurrentLocation()},
                                                 {gc::NameParts::Category, category},
                                                 {"times", times}});
}

// After this, the next location click in the first session is reported as a first click again.
void NuzzlepodViewController::resetFirstLocationClickLogged() { s_firstLocationClickLogged = false; }

// Currency

void NuzzlepodViewController::onCurrencyChanged(const KZS::NotificationData& data) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    const int level = m_model.getCurrentLevel();
    if (level > kLastReportedLevel) return;
    // atoi yields 0 for text that holds no number, and 0 takes the spent prefix because earnt
    // needs at least 1.
    const int amount = std::atoi(payload->valueForKey("amount").c_str());
    const bool earnt = amount >= 1;
    // The separator before the band is part of the prefix: an underscore for gems, a space for
    // other currencies. Changing it would change the event name.
    std::string prefix;
    if (payload->valueForKey("currency") == "Gems")
        prefix = earnt ? "Gems_Earnt_In_Levels_" : "Gems_Spent_In_Levels_";
    else
        prefix = earnt ? "Currency_Earnt_In_Levels " : "Currency_Spent_In_Levels ";
    // Subtracting 1 first keeps multiples of 10 in the lower band: level 40 gives 39 / 10 = 3, so
    // 30 and the name 31-40, while level 41 gives 40 and 41-50.
    const int band = ((level - 1) / 10) * 10;
    // The level is part of the field's key and the sign is dropped, since the prefix already tells
    // the direction. Minus 5 coins at level 37 becomes "Currency_Spent_In_Levels 31-40" with
    // "Currency_Amount_For_Level 37" set to "5".
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", prefix + std::to_string(band + 1) + "-" + std::to_string(band + 10)},
               {"Currency_Amount_For_Level " + std::to_string(level), std::to_string(std::abs(amount))}});
}

// Energy and rooms

void NuzzlepodViewController::logEnergyStatusAnalytics(const std::string& trigger) {
    // This method posts through postEvent directly, so it has to make the activity test itself;
    // doing it first also spares reading the needs.
    if (!m_model.isDeltaDnaActive()) return;
    EventFields fields = {{"eventName", "energyStatus"}, {"energyStatusTrigger", trigger}};
    // Pairs the model's need with the field that reports it under a room's name.
    const std::pair<const char*, const char*> rooms[] = {
        {"Hygiene", "bathroomStatus"}, {"Energy", "bedroomStatus"}, {"Hunger", "kitchenStatus"},
        {"Fun", "playgroundStatus"},   {"Love", "dressupStatus"},   {"Health", "clinicStatus"},
    };
    for (const auto& room : rooms) {
        // A need the model lacks is left out rather than sent as 0, which keeps it apart from a
        // need that has run down.
        if (m_model.hasNeed(room.first)) {
            fields.emplace_back(room.second, std::to_string(m_model.getNeedValueInPercents(room.first)));
        }
    }
    fields.emplace_back("refuseReason",
                        trigger == "miniGameRefuse" ? m_model.getMiniGameRefuseReason() : "none");
    postEvent(gc::Notifications::LogComplexAnalyticsEvent, fields);
}

// Posts every click, and a second event for the first one of the first session. Clicking two rooms
// in that session gives two Location_Clicked events but one First_Location_Clicked, for the
// earlier room.
void NuzzlepodViewController::logLocationClickedAnalytics(const std::string& location) {
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "Location_Clicked"}, {"Location_Name", location}});
    if (std::string(KZS::UserDataService::instance()->get("numOfSessions")) != "1" ||
        s_firstLocationClickLogged)
        return;
    s_firstLocationClickLogged = true;
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "First_Location_Clicked"}, {"Location_Name", location}});
}

// Percentage of the need tied to the room, or -1 for a room without one, so that it can't be
// mistaken for a need at 0.
int NuzzlepodViewController::roomProgress(const std::string& room) {
    const std::string need = getNeedFromLocation(room);
    return need.empty() ? -1 : m_model.getNeedValueInPercents(need);
}

// Closes the old room's timed events, opens the new one's, then posts the play-time events. An
// empty destination means that nothing is entered, so just the closing half runs.
void NuzzlepodViewController::logLocationChangedAnalytics(const std::string& from, const std::string& to,
                                                          bool quiet) {
    const bool fromCover = from == "coverPage";
    if (!fromCover) {
        // Both moves share the name "Location_Changed", so the old timed event has to end before
        // the new one is logged below. The second end must match the "Location_Changed " + room
        // name used on entry.
        postEvent(gc::Notifications::EndAnalyticsTimedEvent, {{"eventName", "Location_Changed"}});
        postEvent(gc::Notifications::EndAnalyticsTimedEvent, {{"eventName", "Location_Changed " + from}});
    }
    if (!to.empty()) {
        const std::string wants = m_babyWantsHelper.getCurrentWant();
        postEvent(gc::Notifications::LogAnalyticsEvent, {{"eventName", "Location_Changed"},
                                                         {"timed", "yes"},
                                                         {"Location_Name", to},
                                                         {"Location_Transition", from + "->" + to},
                                                         {"Last_Baby_Wants_Appeared", wants}});
        postEvent(
            gc::Notifications::LogAnalyticsEvent,
            {{"eventName", "Location_Changed " + to}, {"timed", "yes"}, {"Last_Baby_Wants_Appeared", wants}});
        postEvent(gc::Notifications::SendAnalyticsView, {{"screenName", to}});
        postEvent(gc::Notifications::SetAppLocationContext, {{"context", to}});
    }
    // A quiet change or a closing mini-game popup skips the exit and enter events and leaves the
    // scene start alone, so the next sceneDuration counts from the earlier start.
    if (!quiet && !m_miniGamePopupClosing) {
        const int playTime = m_model.getTotalPlayTime();
        if (!fromCover) {
            // With a scene start of 300 and a total play time of 340, sceneDuration is "40".
            postComplexEvent({{"eventName", "sceneExit"},
                              {"roomName", from},
                              {"roomProgress", std::to_string(roomProgress(from))},
                              {"sceneDuration", std::to_string(playTime - m_sceneStartPlayTime)}});
        }
        if (!to.empty()) {
            logRoomEnteredAnalytics(roomProgress(to), to);
            logEnergyStatusAnalytics("sceneEnter");
        }
        m_sceneStartPlayTime = m_model.getTotalPlayTime();
    }
    // The source belongs to one move. It is reset after logRoomEnteredAnalytics has read it, also
    // on quiet changes, so a later move that sets no source is reported as "Other".
    m_locationChangeSource = "Other";
}

void NuzzlepodViewController::logRoomEnteredAnalytics(int progress, const std::string& room) {
    postComplexEvent({{"eventName", "roomEntered"},
                      {"roomName", room},
                      {"roomProgress", std::to_string(progress)},
                      {"sceneEnteredSource", m_locationChangeSource}});
}

// Transactions

void NuzzlepodViewController::logItemTransactionAnalytics(const std::string& toolId, int amount,
                                                          bool incentivized) {
    // postComplexEvent would drop the event anyway; testing here avoids the four tool look-ups.
    if (!m_model.isDeltaDnaActive()) return;
    std::string type = m_model.getToolCategory(toolId);
    if (type.empty()) type = "none";
    // Goes to the overload below with the tool id as item name. The amount affects just the price;
    // the reported itemAmount comes from getToolIncreaseUnits.
    logItemTransactionAnalytics(toolId, type, m_model.getToolIncreaseUnits(toolId),
                                m_model.getToolPrice(toolId, amount), m_model.getToolPriceCurrency(toolId),
                                incentivized);
}

// The item name fills both transactionName and itemName, and the scene is read at the time of the
// call.
void NuzzlepodViewController::logItemTransactionAnalytics(const std::string& itemName,
                                                          const std::string& itemType, int itemAmount,
                                                          int spent, const std::string& currency,
                                                          bool incentivized) {
    postComplexEvent({{"eventName", "transaction"},
                      {"transactionTypeInternal", "Market"},
                      {"incentivizedAd", boolText(incentivized)},
                      {"productID", "NA"},
                      {"transactionName", itemName},
                      {"sceneName", getCurrentLocation()},
                      {"spentVirtualCurrencyName", currency},
                      {"spentVirtualCurrencyAmount", std::to_string(spent)},
                      {"itemName", itemName},
                      {"itemType", itemType},
                      {"itemAmount", std::to_string(itemAmount)}});
}

// Counterpart for swapping currencies: the received currency serves as the transaction name, and
// no item name or amount is sent. The two neighbouring ints are spent, then received; swapping
// them would compile unnoticed.
void NuzzlepodViewController::logItemTransactionExchangeAnalytics(const std::string& spentCurrency,
                                                                  const std::string& itemType, int spent,
                                                                  int received,
                                                                  const std::string& receivedCurrency,
                                                                  bool incentivized) {
    postComplexEvent({{"eventName", "transaction"},
                      {"transactionTypeInternal", "Exchange"},
                      {"incentivizedAd", boolText(incentivized)},
                      {"productID", "NA"},
                      {"transactionName", receivedCurrency},
                      {"sceneName", getCurrentLocation()},
                      {"receivedVirtualCurrencyName", receivedCurrency},
                      {"receivedVirtualCurrencyAmount", std::to_string(received)},
                      {"spentVirtualCurrencyName", spentCurrency},
                      {"itemType", itemType},
                      {"spentVirtualCurrencyAmount", std::to_string(spent)}});
}

void NuzzlepodViewController::logItemClickedAnalytics(const std::string& eventName, const std::string& toolId,
                                                      bool incentivized) {
    postEvent(
        gc::Notifications::LogAnalyticsEvent,
        {{"eventName", eventName}, {"Tool_Category", m_model.getToolCategory(toolId)}, {"Tool_ID", toolId}});
    // The event name doubles as the purchase signal: any name containing " - Buy", at the end or
    // not, also logs a transaction, with 0 as the amount used for the price.
    if (eventName.find(" - Buy") != std::string::npos) logItemTransactionAnalytics(toolId, 0, incentivized);
}

// Mini-games and bonuses

void NuzzlepodViewController::setMiniGameAnalytics(const std::string& miniGameId, int startPlayTime) {
    // The start must be on the scale of getTotalPlayTime, from which it is later subtracted. The
    // id stays after the game is over, so a bonus logged afterwards can still name it.
    m_analyticsMiniGameId = miniGameId;
    m_miniGameStartPlayTime = startPlayTime;
}

// "miniGamePause" makes the mission count as abandoned, any other non-empty reason as completed;
// an empty one suppresses the mission event.
void NuzzlepodViewController::setMiniGameEndReason(const std::string& reason) {
    m_miniGameEndReason = reason;
}

void NuzzlepodViewController::logMiniGameOverAnalytics(int coins) {
    postEvent(gc::Notifications::LogAnalyticsEvent, {{"eventName", "Back_From_Mini_Game"},
                                                     {"Mini_Game_ID", m_analyticsMiniGameId},
                                                     {"Currency_Amount", std::to_string(coins)}});
    if (!m_miniGameEndReason.empty()) {
        // A game started at play time 500 and left at 620 reports a sceneDuration of "120".
        postComplexEvent(
            {{"eventName", m_miniGameEndReason == "miniGamePause" ? "missionAbandoned" : "missionCompleted"},
             {"missionID", m_analyticsMiniGameId},
             {"missionName", m_analyticsMiniGameId},
             {"missionLevelReached", std::to_string(m_gamesManager.getLevel())},
             {"isTutorial", boolText(!isPlaygroundTutorialCompleted())},
             {"sceneDuration", std::to_string(m_model.getTotalPlayTime() - m_miniGameStartPlayTime)},
             {"virtualCurrencyAmount", std::to_string(coins)},
             {"virtualCurrencyName", "Coins"}});
    }
    // Without this, a following game that sets no reason would post a mission event with the old
    // one.
    m_miniGameEndReason.clear();
}

void NuzzlepodViewController::logBonusCollectedAnalytics(int amount, const std::string& currency,
                                                         bool incentivizedBonus, bool incentivizedAd,
                                                         const std::string& bonusType) {
    // Zero and negative amounts are no bonus and post nothing.
    if (amount < 1) return;
    // The mini-game id is used for "MiniGameOver" bonuses and the day number for "DailyBonus";
    // other types send "N/A" and "0" in those fields.
    postComplexEvent(
        {{"eventName", "bonusCollected"},
         {"bonusType", bonusType},
         {"missionName", bonusType == "MiniGameOver" ? m_analyticsMiniGameId : "N/A"},
         {"incentivizedBonus", boolText(incentivizedBonus)},
         {"incentivizedAd", boolText(incentivizedAd)},
         {"virtualCurrencyAmount", std::to_string(amount)},
         {"dailyBonusType", std::to_string(bonusType == "DailyBonus" ? m_model.getDailyBonusDay() : 0)},
         {"virtualCurrencyName", currency}});
}

void NuzzlepodViewController::logAnnouncementsAppearedAnalytics() {
    postEvent(gc::Notifications::LogAnalyticsEvent, {{"eventName", "Announcements_Button_Appeared"}});
}
