/*
 * Gives each shared text one named spelling, so that sources on both sides of an exchange can use
 * the same constant instead of repeating a literal. The constants are grouped by the role of the
 * text, and an identifier may stand in two groups with different values, so the group is part of
 * the choice. As inline constexpr arrays they can be included in many sources without duplicate
 * definitions. Compare their contents as strings: == between two of the arrays compares addresses.
 * The entries of NameParts are mostly beginnings, completed by the code that uses them.
 */
#pragma once

// The names the game's parts, its layout files and the tester tools share: notification
// names, layout properties, timelines, user-data keys and values, configuration keys and
// the debug player's controls. Values are case-sensitive and used byte for byte
// (Notifications::LevelUp is "LevelUp", TesterControls::LevelUp is "levelUp").
namespace GlobalConstants {

// Notification names, posted and observed (dialog requests and messages to layout nodes included).
namespace Notifications {
// The first letter is a capital here but small in "activateTouchBlocker" below. The values follow
// no single style, so a value cannot be derived from its identifier; look it up before writing it
// in a layout file.
inline constexpr char ActivateSpot[] = "ActivateSpot";
// Counterpart of DeactivateTouchBlocker. The two texts are separate names, not one name with a
// flag, so a receiver that has to follow both states must observe both.
inline constexpr char ActivateTouchBlocker[] = "activateTouchBlocker";
inline constexpr char AlarmClockPressed[] = "alarmClock.pressed";
inline constexpr char ApplicationDidEnterBackground[] = "applicationDidEnterBackground";
inline constexpr char ApplicationWillEnterForeground[] = "applicationWillEnterForeground";
inline constexpr char ApplyInfluence[] = "ApplyInfluence";
inline constexpr char AutoInfluence[] = "AutoInfluence";
// Has no dot, while the claim of the reward is "Award.rewardClaimed". A test for the beginning
// "Award." therefore finds the second and misses this one.
inline constexpr char AwardAchieved[] = "AwardAchieved";
inline constexpr char AwardRewardClaimed[] = "Award.rewardClaimed";
// Equals NameParts::BabyWantsPrefix followed by "exit". If either text changes, the other has to
// change with it, or a name composed at run time no longer matches this constant.
inline constexpr char BabyWantsExit[] = "babyWants.exit";
// Differs from HandBackButtonPressed, "HandBackButton.pressed", in more than the first word: that
// one has a dot before a small "pressed", this one has neither.
inline constexpr char BackButtonPressed[] = "backButtonPressed";
inline constexpr char BackButtonReaction[] = "backButtonReaction";
inline constexpr char BathroomWaterTapEnter[] = "BathroomWaterTap.enter";
inline constexpr char BecomeVisible[] = "becomeVisible";
inline constexpr char BeforeProfileDialogClose[] = "beforeProfileDialogClose";
inline constexpr char BuildMarketItemsUpdateOnly[] = "buildMarketItemsUpdateOnly";
inline constexpr char CategoryPressed[] = "categoryPressed";
// The text is NameParts::CharacterAnystatePrefix plus "changed", and the next constant is the same
// prefix plus "enter". Keep the three in step.
inline constexpr char CharacterAnystateChanged[] = "character.anystate.changed";
inline constexpr char CharacterAnystateEnter[] = "character.anystate.enter";
inline constexpr char CharacterNameEditingDidBegin[] = "characterName.editingDidBegin";
inline constexpr char CharacterNameEditingDidEnd[] = "characterName.editingDidEnd";
// Has no dot at the end. NameParts::CharacterSizeChangePrefix is this text with a dot added, ready
// for a suffix, so the two are not interchangeable: an exact comparison of one with the other
// fails.
inline constexpr char CharacterSizeChange[] = "character.size.change";
// Easily mixed up with CharacterStateEvent, "characterState", on the next line. They differ by the
// dot and the capital S, and are two independent names to anything that compares whole strings.
inline constexpr char CharacterState[] = "character.state";
inline constexpr char CharacterStateEvent[] = "characterState";
inline constexpr char CloseAllDialogs[] = "closeAllDialogs";
inline constexpr char CloseDialogPressed[] = "CloseDialogPressed";
inline constexpr char CloseMiniGameOverDialogPressed[] = "closeMiniGameOverDialog.pressed";
inline constexpr char ClosePlayOnDialog[] = "closePlayOnDialog";
inline constexpr char CloseSidePanel[] = "closeSidePanel";
// The value is spelled with a single r, as are "consumableArived" and "xpInfluenceArived". The
// spelling is part of the name that has to match, so changing it in one place cuts the sender off
// from the receiver.
inline constexpr char CoinsInfluenceArived[] = "CoinsInfluenceArived";
inline constexpr char ConsumableArived[] = "consumableArived";
inline constexpr char ConsumableItemMove[] = "consumableItemMove";
// This is also the beginning of "ConsumeTool". Only a comparison of the whole string keeps the two
// apart; a prefix test for "Consume" would accept both.
inline constexpr char Consume[] = "Consume";
inline constexpr char ConsumeTool[] = "ConsumeTool";
inline constexpr char CoverPressed[] = "coverPressed";
inline constexpr char CreateInfluence[] = "CreateInfluence";
inline constexpr char CurrencyChanged[] = "CurrencyChanged";
inline constexpr char DailyTasksDialog[] = "DailyTasks.dialog";
inline constexpr char DeactivateTouchBlocker[] = "deactivateTouchBlocker";
inline constexpr char DebugPlayerPressed[] = "debugPlayerPressed";
inline constexpr char DebugRVPause[] = "debugRVPause";
inline constexpr char DebugRVResume[] = "debugRVResume";
inline constexpr char DressCharacter[] = "dressCharacter";
inline constexpr char DressupItemBecomeVisible[] = "dressupItemBecomeVisible";
inline constexpr char DressupItemPressed[] = "dressupItemPressed";
inline constexpr char DressupTint[] = "dressupTint";
inline constexpr char EndAllPlimbGift[] = "EndAllPlimbGift";
// AnalyticsObserver handles this by closing an event opened earlier through LogAnalyticsEvent with
// "timed" set to "yes". The payload must carry the same "eventName" as the opening post, since
// open events are remembered by name.
inline constexpr char EndAnalyticsTimedEvent[] = "endAnalyticsTimedEvent";
inline constexpr char EnergyFullReached[] = "energyFullReached";
inline constexpr char HandBackButtonPressed[] = "HandBackButton.pressed";
inline constexpr char HeaderLayerUnloaded[] = "headerLayerUnloaded";
inline constexpr char HideAllSpots[] = "hideAllSpots";
inline constexpr char HideDailyMissions[] = "hideDailyMissions";
inline constexpr char HomeButtonSqueezeEnd[] = "homeButtonSqueeze.end";
// HomeDialog and HomeExit start with NameParts::HomePrefix, "home.". HomePressed, "homePressed",
// does not, so code that recognises names by that prefix passes it over.
inline constexpr char HomeDialog[] = "home.dialog";
inline constexpr char HomeExit[] = "home.exit";
inline constexpr char HomeMiniGameOverDialogPressed[] = "homeMiniGameOverDialog.pressed";
inline constexpr char HomeMiniGamePausePressed[] = "homeMiniGamePause.pressed";
inline constexpr char HomePressed[] = "homePressed";
inline constexpr char InAppButtonPressed[] = "InAppButtonPressed";
// The three purchase results are digits held as text. They are compared as strings like the other
// names, so a receiver must not expect a number, and the alphabetical order of the constants is
// not the order of the values: Cancelled is "2033", Completed "2034", Failed "2032".
inline constexpr char InAppPurchaseCancelled[] = "2033";
inline constexpr char InAppPurchaseCompleted[] = "2034";
inline constexpr char InAppPurchaseFailed[] = "2032";
inline constexpr char InGameNotificationDialog[] = "inGameNotificationDialog";
inline constexpr char InfluenceItemMove[] = "influenceItemMove";
inline constexpr char InfluenceSpriteTouchBegan[] = "InfluenceSprite.touchBegan";
inline constexpr char LastConsumableCollected[] = "LastConsumableCollected";
inline constexpr char LaunchBabyWants[] = "launchBabyWants";
// Also the beginning of "LevelUp.characterState", "LevelUp.dialog" and "LevelUp.info", which are
// names of their own. LevelUpItems does not belong to that series by its text: "levelUp.items"
// starts with a small l.
inline constexpr char LevelUp[] = "LevelUp";
inline constexpr char LevelUpCharacterState[] = "LevelUp.characterState";
inline constexpr char LevelUpDialog[] = "LevelUp.dialog";
inline constexpr char LevelUpInfo[] = "LevelUp.info";
inline constexpr char LevelUpItems[] = "levelUp.items";
inline constexpr char LightsOff[] = "lightsOff";
inline constexpr char LightsOn[] = "lightsOn";
inline constexpr char LoadMiniGameDialog[] = "loadMiniGameDialog";
inline constexpr char LocalNotification[] = "localNotification";
// The start and the end of a change are dotted names, "location.changeStarted" and
// "location.changeEnded", whereas LocationChanged is the single word "locationChanged". Observing
// one of the three gives no notice of the other two.
inline constexpr char LocationChangeEnded[] = "location.changeEnded";
inline constexpr char LocationChangeStarted[] = "location.changeStarted";
inline constexpr char LocationChanged[] = "locationChanged";
// AnalyticsObserver takes "eventName" and "timed" from the payload and passes the other entries on
// as parameters. A post whose "eventName" is missing or empty logs nothing.
inline constexpr char LogAnalyticsEvent[] = "logAnalyticsEvent";
// Handled by filling a JSON template chosen by the event name, where LogAnalyticsEvent passes
// plain keys and values. The "timed" entry has no effect on this route.
inline constexpr char LogComplexAnalyticsEvent[] = "logComplexAnalyticsEvent";
// Expects lists under "payloadItemsKey" and "payloadCurrenciesKey". AnalyticsObserver turns them
// into text inside the same payload and then continues as for LogComplexAnalyticsEvent.
inline constexpr char LogComplexSpecialOfferAnalyticsEvent[] = "logComplexSpecialOfferAnalyticsEvent";
inline constexpr char MarketData[] = "Market.data";
inline constexpr char MiniGameCreated[] = "miniGame.created";
inline constexpr char MiniGameEnter[] = "miniGame.enter";
inline constexpr char MiniGameExit[] = "miniGame.exit";
// Not the same as OnMiniGameOver, "onMiniGameOver". Both identifiers and values are close, so
// check which of the two the other side uses before replacing one.
inline constexpr char MiniGameOver[] = "miniGame.over";
inline constexpr char MiniGamePaused[] = "miniGame.paused";
inline constexpr char MiniGamePlayon[] = "miniGame.playon";
inline constexpr char MiniGameResume[] = "miniGame.resume";
inline constexpr char MiniGameStart[] = "miniGame.start";
// Written with a small g in both identifier and value, unlike the "miniGame." names above it. A
// filter on "miniGame" does not match "minigameClosing".
inline constexpr char MinigameClosing[] = "minigameClosing";
inline constexpr char MissionUpdate[] = "missionUpdate";
inline constexpr char MoveBackToCover[] = "moveBackToCover";
inline constexpr char MoveToCelebrate[] = "moveToCelebrate";
// Here the word Notification belongs to the value, as it does in TouchPointEndedNotification. Do
// not shorten it to match the names that lack it.
inline constexpr char MoveToLocationNotification[] = "moveToLocationNotification";
inline constexpr char MoveToNextStage[] = "moveToNextStage";
inline constexpr char Need[] = "Need";
inline constexpr char NeedBarPressed[] = "needBarPressed";
inline constexpr char NeedBarUp[] = "needBarUp";
inline constexpr char NextToolsPressed[] = "nextToolsPressed";
inline constexpr char NotifLampOff[] = "NotifLampOff";
inline constexpr char NotifLampOn[] = "NotifLampOn";
inline constexpr char NotifMobileOff[] = "NotifMobileOff";
inline constexpr char NotifMobileOn[] = "NotifMobileOn";
inline constexpr char NotifMobileRun[] = "NotifMobileRun";
inline constexpr char OnMiniGameOver[] = "onMiniGameOver";
inline constexpr char PebblimoorPurchaseInvalid[] = "PebblimoorPurchaseInvalid";
inline constexpr char PebblimoorPurchaseValid[] = "PebblimoorPurchaseValid";
inline constexpr char PlayGroundOverlaysLoaded[] = "playGroundOverlaysLoaded";
// The dotless "playgroundTutorialCompleted" and the dotted "playgroundTutorial.done" are different
// names. The tutorial's step names have the form "playgroundTutorial." plus a step, for example
// "playgroundTutorial.tools".
inline constexpr char PlaygroundTutorialCompleted[] = "playgroundTutorialCompleted";
inline constexpr char PlaygroundTutorialCurrency[] = "playgroundTutorial.currency";
inline constexpr char PlaygroundTutorialDone[] = "playgroundTutorial.done";
inline constexpr char PlaygroundTutorialFinal[] = "playgroundTutorial.final";
// The dot stands before "pressed", not after "Tutorial". The step name itself is
// "playgroundTutorial.final", so adding ".pressed" to that constant does not produce this one.
inline constexpr char PlaygroundTutorialFinalPressed[] = "playgroundTutorialFinal.pressed";
inline constexpr char PlaygroundTutorialMiniGame[] = "playgroundTutorial.miniGame";
inline constexpr char PlaygroundTutorialShowToolsPressed[] = "playgroundTutorialShowTools.pressed";
inline constexpr char PlaygroundTutorialStart[] = "playgroundTutorial.start";
inline constexpr char PlaygroundTutorialTools[] = "playgroundTutorial.tools";
inline constexpr char PlaygroundTutorialWants[] = "playgroundTutorial.wants";
inline constexpr char PlimboConsumableOpen[] = "PlimboConsumableOpen";
inline constexpr char PlimboCurrencyOpen[] = "PlimboCurrencyOpen";
inline constexpr char PlimboExperienceOpen[] = "PlimboExperienceOpen";
inline constexpr char PlimboGiftFinish[] = "PlimboGiftFinish";
inline constexpr char PlimboGiftOpen[] = "PlimboGiftOpen";
inline constexpr char PlimboGiftUpdateLabel[] = "PlimboGiftUpdateLabel";
inline constexpr char PlotActivated[] = "plotActivated";
inline constexpr char PopupLoaded[] = "popupLoaded";
inline constexpr char PopupUnloaded[] = "popupUnloaded";
inline constexpr char PrepareInGameNotification[] = "prepareInGameNotification";
// This and ProfileDialog begin with NameParts::ProfilePrefix, whose P is a capital.
// "profileDialogClose.start", "profileLayerUnloaded" and "profilePressed" begin with a small p and
// fall outside that prefix.
inline constexpr char ProfileData[] = "Profile.data";
inline constexpr char ProfileDialog[] = "Profile.dialog";
inline constexpr char ProfileDialogCloseStart[] = "profileDialogClose.start";
inline constexpr char ProfileLayerUnloaded[] = "profileLayerUnloaded";
inline constexpr char ProfilePressed[] = "profilePressed";
inline constexpr char Purchase[] = "Purchase";
// Paired with UnregisterObserverTouchableNode near the end of the list; the two values differ only
// in their beginning.
inline constexpr char RegisterObserverTouchableNode[] = "registerObserverTouchableNode";
inline constexpr char RegularDailyTasksSession[] = "regularDailyTasksSession";
inline constexpr char RemoveView[] = "removeView";
inline constexpr char RequestUpdateOverlay[] = "RequestUpdateOverlay";
inline constexpr char ResumeLastMiniGamePressed[] = "resumeLastMiniGame.pressed";
inline constexpr char RewardedAdRegisterClient[] = "rewardedAdRegisterClient";
inline constexpr char RewardedAdShowExplicit[] = "rewardedAdShowExplicit";
inline constexpr char RewardedAdUnregisterClient[] = "rewardedAdUnregisterClient";
inline constexpr char SendAnalyticsView[] = "sendAnalyticsView";
inline constexpr char SetAppLocationContext[] = "setAppLocationContext";
inline constexpr char SetAppPopupContext[] = "setAppPopupContext";
inline constexpr char Show[] = "show";
inline constexpr char ShowAllSpots[] = "showAllSpots";
inline constexpr char ShowFoamOnHead[] = "showFoamOnHead";
inline constexpr char ShowPlimboGiftReward[] = "ShowPlimboGiftReward";
inline constexpr char ShowPlotProgress[] = "showPlotProgress";
inline constexpr char ShowPopupOnAppStart[] = "showPopupOnAppStart";
inline constexpr char SkipTutorialClose[] = "skipTutorialClose";
inline constexpr char SkipTutorialOpen[] = "skipTutorialOpen";
inline constexpr char SleepSoonOver[] = "sleepSoonOver";
inline constexpr char SpongeTowelAdapter[] = "spongeTowelAdapter";
inline constexpr char StartBackgroundMusic[] = "StartBackgroundMusic";
inline constexpr char StartTapFirstTutorialReady[] = "StartTapFirstTutorialReady";
inline constexpr char TimerOpen[] = "timerOpen";
inline constexpr char ToolBackInPlace[] = "tool.backInPlace";
inline constexpr char ToolPressed[] = "tool.pressed";
inline constexpr char ToolReject[] = "tool.reject";
inline constexpr char ToolTouchBegan[] = "tool.touchBegan";
inline constexpr char ToolTouchEnded[] = "tool.touchEnded";
inline constexpr char ToolVisit[] = "tool.visit";
inline constexpr char TouchPointEndedNotification[] = "touchPointEndedNotification";
inline constexpr char TowelAllvisited[] = "Towel.allvisited";
inline constexpr char TrayEnter[] = "tray.enter";
inline constexpr char TrayExit[] = "tray.exit";
inline constexpr char TutorialEnergyBarFull[] = "tutorialEnergyBarFull";
inline constexpr char TutorialHomeScreenOpened[] = "TutorialHomeScreenOpened";
inline constexpr char TutorialNextPressed[] = "tutorialNextPressed";
inline constexpr char TutorialSkipPressed[] = "tutorialSkipPressed";
inline constexpr char UndressCharacter[] = "undressCharacter";
inline constexpr char UnregisterObserverTouchableNode[] = "unregisterObserverTouchableNode";
inline constexpr char UpdateAllOverlays[] = "updateAllOverlays";
inline constexpr char XpInfluenceArived[] = "xpInfluenceArived";
// The value contains spaces and a word in capitals, so it cannot be guessed from the identifier;
// trimming or changing its case breaks the match.
inline constexpr char ZorbIsReady[] = "ZORB Is Ready";
}  // namespace Notifications

// Dynamic property names and values read from layout nodes.
namespace LayoutProperties {
inline constexpr char PreviewDressCharacter[] = "previewDressCharacter";
// AnalyticsObserver::nodeTouchBegan reads a property with this same text, as a literal, when a
// touched node has no "uniqueId". Renaming the property here alone would leave that lookup on the
// old name.
inline constexpr char ToolId[] = "toolId";
}  // namespace LayoutProperties

// Animation timelines and help animations.
namespace Timelines {
// "marketDialogClose" is a separate timeline, not a variant found by searching for this text: the
// D is a capital there.
inline constexpr char DialogClose[] = "dialogClose";
inline constexpr char DropDownMenuOff[] = "dropDownMenuOff";
// A timeline name, not to be confused with the notification "energyFullReached" in Notifications.
inline constexpr char EnergyFull[] = "energyFull";
inline constexpr char HideBlocker[] = "hideBlocker";
inline constexpr char HideDarker[] = "hideDarker";
inline constexpr char HungerFull[] = "hungerFull";
inline constexpr char HygieneFull[] = "hygieneFull";
inline constexpr char LeftPanelEnter[] = "leftPanelEnter";
inline constexpr char MarketDialogClose[] = "marketDialogClose";
inline constexpr char MouthIdle[] = "mouthIdle";
inline constexpr char NeedBarSound[] = "needBarSound";
inline constexpr char PacifierHelp[] = "pacifierHelp";
inline constexpr char PlaygroundButtonsEnter[] = "playgroundButtonsEnter";
inline constexpr char ReactionVeryExcitedClaps[] = "reactionVeryExcitedClaps";
inline constexpr char SkipSleepExit[] = "skipSleepExit";
inline constexpr char TapFinishHelp[] = "tapFinishHelp";
// The beginning of "toolButtonsShiftBack". A completion handler that tests only for this prefix
// would react to both directions.
inline constexpr char ToolButtonsShift[] = "toolButtonsShift";
inline constexpr char ToolButtonsShiftBack[] = "toolButtonsShiftBack";
inline constexpr char TutorialTapARoom[] = "tutorialTapARoom";
}  // namespace Timelines

// Timeline and event names that completion callbacks compare against.
namespace CompletionNames {
inline constexpr char TakePhotoFlash[] = "takePhotoFlash";
}  // namespace CompletionNames

// Persisted user-data keys: tutorial status, tester switches, counters.
namespace UserDataKeys {
inline constexpr char LocationVisited[] = "locationVisited";
}  // namespace UserDataKeys

// Values stored or compared under those keys.
namespace StoredValues {
// Small a, while ConfigKeys::Active is "Active". Take the constant from the group that fits the
// place, since the two never compare equal.
inline constexpr char Active[] = "active";
// The spaces are part of the stored text. If the value changes, data already saved under the old
// text no longer compares equal.
inline constexpr char NotUsingDiaper[] = "not using diaper";
// The same text that AnalyticsObserver expects in the "timed" entry of a payload, where any other
// value counts as no.
inline constexpr char Yes[] = "yes";
}  // namespace StoredValues

// Configuration keys and values: special offers, service settings, tutorial stages.
namespace ConfigKeys {
inline constexpr char Active[] = "Active";
inline constexpr char Currency[] = "Currency";
inline constexpr char DefaultServiceName[] = "DefaultServiceName";
}  // namespace ConfigKeys

// Analytics event and parameter names.
namespace AnalyticsNames {}  // namespace AnalyticsNames

// Control handler names of the debug player.
namespace TesterControls {
// The same text as the event name that AnalyticsObserver::logComplexEvent tests for when it
// replaces the reported level.
inline constexpr char LevelUp[] = "levelUp";
inline constexpr char ShowRateUs[] = "showRateUs";
}  // namespace TesterControls

// Dictionary keys of notification payloads.
namespace PayloadKeys {}  // namespace PayloadKeys

// Parts that names are composed from at run time.
namespace NameParts {
// Ends with its dot, so a suffix is added directly: "babyWants." plus "exit" gives
// Notifications::BabyWantsExit. Adding another dot would give a name that matches nothing here.
inline constexpr char BabyWantsPrefix[] = "babyWants.";
// Without a separator at the end, unlike the prefixes around it. "category" is also the beginning
// of "categoryId" and of Notifications::CategoryPressed.
inline constexpr char Category[] = "category";
inline constexpr char CategoryId[] = "categoryId";
inline constexpr char CharacterAnystatePrefix[] = "character.anystate.";
inline constexpr char CharacterSizeChangePrefix[] = "character.size.change.";
inline constexpr char HomePrefix[] = "home.";
inline constexpr char ProfilePrefix[] = "Profile.";
// Ends with a dot although its identifier does not say Prefix; the text is incomplete until
// something follows the dot.
inline constexpr char ScreenshotDone[] = "screenshot.done.";
// Ends with an underscore instead of a dot, and the underscore belongs to the part.
inline constexpr char User[] = "User_";
}  // namespace NameParts

// Other shared names.
namespace Other {}  // namespace Other

}  // namespace GlobalConstants
