/*
 * Builds the JSON parameter templates of the analytics events out of small string helpers, each
 * adding one layer of quotes, braces or commas. The first helpers write single members, the middle
 * ones objects and comma-ended lists, and the later ones blocks that several events share, such as
 * rewards, spent and received products and receipt validation. build() concatenates these blocks
 * under each lookup name. Nothing is filled in here: the $name$ placeholders stay in the text for
 * the caller to replace. There is no shared state, so each call of build() makes a fresh map.
 */
#include "app/bridges/AnalyticsTemplates.h"

#include <initializer_list>

#include "app/GlobalConstants.h"

namespace gc = GlobalConstants;

namespace {

// One member, without the comma that follows it.
std::string member(const std::string& name, const std::string& value) { return "\"" + name + "\": " + value; }
// Quotes around the placeholder make the filled value a JSON string: text("itemName") gives
// "itemName": "$itemName$". The two-argument form serves members whose placeholder has to differ
// from the JSON name.
std::string text(const std::string& name, const std::string& placeholder) {
    return member(name, "\"$" + placeholder + "$\"");
}
std::string text(const std::string& name) { return text(name, name); }
// Without quotes the replacement lands in the JSON as it is, so it must itself be valid there:
// bare("itemAmount") gives "itemAmount": $itemAmount$, and an empty replacement would break the
// object.
std::string bare(const std::string& name, const std::string& placeholder) {
    return member(name, "$" + placeholder + "$");
}
std::string bare(const std::string& name) { return bare(name, name); }
// The value is final text, not a placeholder, and is not escaped here, so it must hold no quotes
// or backslashes.
std::string fixed(const std::string& name, const std::string& value) {
    return member(name, "\"" + value + "\"");
}

// Commas go only between members, since JSON allows none before a closing brace: two members a and
// b give "a, b". Nested objects use this form, top-level lists use list().
std::string joined(std::initializer_list<std::string> members) {
    std::string result;
    for (const std::string& one : members) result += (result.empty() ? "" : ", ") + one;
    return result;
}
std::string object(std::initializer_list<std::string> members) { return "{" + joined(members) + "}"; }
// A named object is itself a member, so it can be nested in another object or passed to list().
std::string object(const std::string& name, std::initializer_list<std::string> members) {
    return member(name, object(members));
}

// Top-level members: each followed by a comma.
std::string list(std::initializer_list<std::string> members) {
    // The last member gets its comma too, which lets blocks be chained with plain +. Whatever
    // follows the finished template must therefore supply one more member before the brace is
    // closed.
    std::string result;
    for (const std::string& one : members) result += one + ", ";
    return result;
}
// Shorthand for members whose placeholder equals their name: texts({"a", "b"}) gives "a": "$a$",
// "b": "$b$" and a final comma.
std::string texts(std::initializer_list<const char*> names) {
    std::string result;
    for (const char* name : names) result += text(name) + ", ";
    return result;
}
std::string bares(std::initializer_list<const char*> names) {
    std::string result;
    for (const char* name : names) result += bare(name) + ", ";
    return result;
}

// An array element: an outer object whose single member "virtualCurrency" holds the name, the
// fixed type and the amount. The placeholders are parameters because one event can hold two such
// elements, and equal placeholders would receive equal values.
std::string virtualCurrency(const std::string& namePlaceholder, const std::string& amountPlaceholder) {
    return object({object("virtualCurrency", {text("virtualCurrencyName", namePlaceholder),
                                              fixed("virtualCurrencyType", "GRIND"),
                                              bare("virtualCurrencyAmount", amountPlaceholder)})});
}

// Serves both as the single element inside receivedVirtualCurrency() and as the template repeated
// for each entry of a special offer's array, so a change here alters both.
std::string currencyArrayMember() {
    return virtualCurrency("receivedVirtualCurrencyName", "receivedVirtualCurrencyAmount");
}
// Also used twice: inside receivedItem() for one item and as the repeated member of the received
// items array.
std::string itemArrayMember() {
    return object({object("item", {text("itemName"), text("itemType"), bare("itemAmount")})});
}

// Always exactly one currency in the array. Its placeholders are the plain "virtualCurrencyName"
// and "virtualCurrencyAmount", without the spent or received prefix that the transactions use.
std::string reward() {
    return list({object(
        "reward",
        {object("rewardProducts",
                {member("virtualCurrencies",
                        "[" + virtualCurrency("virtualCurrencyName", "virtualCurrencyAmount") + "]")}),
         fixed("rewardName", gc::ConfigKeys::Currency)})});
}
// Shared by the abandoned and the completed mission, whose parameters are the same. The started
// mission has its own list, with no duration or reward.
std::string mission() {
    return texts({"missionName", "missionID"}) +
           bares({"isTutorial", "missionLevelReached", "sceneDuration"}) + reward();
}
// The header of a purchase or a sale; the skip event has its own incentivizedAd before it.
std::string transactionHeader(const std::string& type, bool withIncentivizedAd) {
    // The flag keeps "incentivizedAd" from appearing twice in one JSON object.
    std::string header =
        list({fixed("transactionType", type)}) + texts({"productID", "transactionName", "sceneName"});
    return withIncentivizedAd ? header + bares({"incentivizedAd"}) : header;
}
// The "spent" placeholders stay apart from the "received" ones, so an exchange can name one
// currency paid and another one gained.
std::string spentVirtualCurrency() {
    return list({object(
        "productsSpent",
        {member("virtualCurrencies",
                "[" + virtualCurrency("spentVirtualCurrencyName", "spentVirtualCurrencyAmount") + "]")})});
}
std::string receivedVirtualCurrency() {
    return list(
        {object("productsReceived", {member("virtualCurrencies", "[" + currencyArrayMember() + "]")})});
}
// Real money is a single object under "productsSpent", not an array as for virtual currencies.
std::string spentRealCurrency() {
    return list({object("productsSpent",
                        {object("realCurrency", {text("realCurrencyType"), bare("realCurrencyAmount")})})});
}
std::string receivedItem() {
    return list({object("productsReceived", {member("items", "[" + itemArrayMember() + "]")})});
}
// Here the brackets hold bare placeholders, so each array takes any number of ready-made members.
// An empty replacement leaves [], which is still valid JSON.
std::string receivedArrays() {
    return list({object("productsReceived", {member("virtualCurrencies", "[$virtualCurrenciesItemsArray$]"),
                                             member("items", "[$receivedItemsArray$]")})});
}
// "revenueValidated" is bare and takes a number or Boolean; the server, receipt and signature are
// quoted texts.
std::string validation() {
    return bares({"revenueValidated"}) +
           texts({"transactionServer", "transactionReceipt", "transactionReceiptSignature"});
}
std::string campaign() {
    return texts({"campaignType", "offerType", "impressionSource", "campaignStartTime", "campaignEndTime"});
}
// The special offer's part of the campaign data: the times and the source, without the campaign
// and offer types that campaign() adds.
std::string campaignTimes() { return texts({"campaignStartTime", "campaignEndTime", "impressionSource"}); }

}  // namespace

std::map<std::string, std::string> AnalyticsTemplates::build() {
    // Made once and copied into the four purchase events below. The special offer has a "SALE"
    // header, and the skip event a header without the ad flag.
    const std::string purchase = transactionHeader("PURCHASE", true);
    // The keys are lookup names, not always event names: "transaction" with the internal type
    // "Market" is looked up as "transactionMarket". An empty template, as for "rateGame", still
    // marks the event as known, with no parameters of its own. The two array member entries are
    // whole objects in braces without a final comma, unlike the event entries. In "rvType" and
    // "energyStatusTrigger" the apostrophes are inside the JSON quotes and so become part of the
    // value.
    return {
        {"achievement", texts({"achievementName"}) + bares({"awardLevel"}) + reward()},
        {"babyWantsImpressions", texts({"roomName", "bubbleRoomName"})},
        {"bubbleImpression", texts({"bubbleRoomName"})},
        {"featureUnlocked", texts({"featureName", "featureType"})},
        {"itemActioned", texts({"itemID", "itemName", "itemType", "itemClass"}) +
                             bares({"inventoryBalance"}) + texts({"itemAction", "roomName"}) +
                             bares({"requiredSpots", "deactiveSpots"})},
        {"levelUp", texts({"levelUpName"}) + reward()},
        {"rateGame", ""},
        {"newRateGame", texts({"rateGameResults"}) + bares({"rateGameDontShowAgain"})},
        {"pushNotificationResult", bares({"pushNotificationResults"})},
        {"rateGameImpression", ""},
        {"missionAbandoned", mission()},
        {"missionCompleted", mission()},
        {"missionStarted",
         texts({"missionName", "missionID", "missionType", "numberOfTasks"}) + bares({"isTutorial"})},
        {"roomEntered", texts({"roomName"}) + bares({"roomProgress"}) + texts({"sceneEnteredSource"})},
        {"sceneExit", texts({"roomName"}) + bares({"roomProgress", "sceneDuration"})},
        {"taskCompleted", texts({"taskName"}) + bares({"skipIndication"})},
        {"shopEntered", texts({"shopID", "shopName", "shopType", "sceneName", "sceneEnteredSource"})},
        {"bonusCollected", texts({"bonusType"}) +
                               bares({"dailyBonusType", "incentivizedBonus", "incentivizedAd"}) +
                               texts({"missionName"}) + reward()},
        {"transactionInAppConsumables",
         purchase + spentRealCurrency() + receivedVirtualCurrency() + validation()},
        {"transactionInAppNonConsumables", purchase + spentRealCurrency() + receivedItem() + validation()},
        {"transactionExchange", purchase + spentVirtualCurrency() + receivedVirtualCurrency()},
        {"transactionMarket", purchase + spentVirtualCurrency() + receivedItem()},
        {"transactionSpecialOffer", transactionHeader("SALE", true) + spentRealCurrency() + receivedArrays() +
                                        campaignTimes() + validation()},
        {"campaignImpression", campaign()},
        {"campaignClick", campaign() + texts({"clickResults"})},
        {"virtualCurrencyArrayMember", currencyArrayMember()},
        {"receivedItemArrayMember", itemArrayMember()},
        {"gameLoaded", bares({"sceneDuration"})},
        {"tutorial", bares({"tutorialStepsCompleted", "tutorialStepsRequired"}) +
                         texts({"tutorialStepName", "tutorialID", "missionName"})},
        {"rvImpression", texts({"dialogName"}) + list({member("rvType", "\"'$rvType$'\"")})},
        {"updateName", bares({"isTutorial"}) + texts({"name"})},
        {"energyStatus", list({member("energyStatusTrigger", "\"'$energyStatusTrigger$'\"")}) +
                             bares({"bathroomStatus", "bedroomStatus", "clinicStatus", "dressupStatus",
                                    "kitchenStatus", "playgroundStatus"}) +
                             texts({"refuseReason"})},
        {"dialogOpened", texts({"dialogName"})},
        {"miniGameLevelUp", bares({"isPaused", "missionLevelReached"}) + texts({"missionName"})},
        {"skip", bares({"incentivizedAd", "skipTime", "skipStepPerform", "skipStepPossible"}) +
                     transactionHeader("PURCHASE", false) + spentVirtualCurrency()},
        {"iCloud", texts({"iCloudType", "iCloudButton", "iCloudTrigger"})},
    };
}

// These names must match the keys in build(). A new array member template has to be added in both
// places, or it would be taken for an event's template.
bool AnalyticsTemplates::isArrayMember(const std::string& lookupName) {
    return lookupName == "virtualCurrencyArrayMember" || lookupName == "receivedItemArrayMember";
}

// Kept out of the map, so a lookup by event name does not find it. All four values are quoted
// texts.
std::string AnalyticsTemplates::uiInteraction() {
    return texts({"UIName", "UIAction", "UIType", "UILocation"});
}
