/*
 * Builds a chain of tutorial stages from a plist file. loadGuide walks the stage entries, and
 * readStage makes one stage from each, filling a config through readEndType and readActions before
 * handing it to the stage. The stages are owned by one list, while the name table, the chain links
 * and the first-stage pointer only refer to them. A faulty entry still yields a stage, so
 * positions and links follow the file.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/FroskTutorialGuide.h"

#include "engine/base/Array.h"
#include "kzs/CMService.h"
#include "kzs/KZDictionary.h"
#include "kzs/diagnostics/Alert.h"
#include "nodes/HelperUtils.h"

namespace {

// The file and line passed on are those of this helper, whoever calls it, so the message itself
// has to name the stage or key at fault.
void report(const std::string& message) { KZS::qx_assert(__FILE__, __LINE__, message.c_str()); }

const std::string kStageReadFailure = "Failed to read tutorial stage: ";

// A required key of an end type: reported when absent, read all the same.
void requireKey(const KZDictionary& entry, const char* key, const std::string& type,
                const std::string& stage) {
    // Only the key's presence is tested; a key with an empty value passes.
    if (entry.count(key) == 1) return;
    report(kStageReadFailure + "stageEndType=" + type + " with no " + key + " value for stage " + stage);
}

TutorialAction readAction(const KZDictionary& entry) {
    TutorialAction action;
    action.type = entry.getString("type");
    action.name = entry.getString("name");
    action.node = entry.getString("node");
    action.allowSuspend = entry.getBool("allowSuspend", false);
    action.preventStop = entry.getBool("preventStop", false);
    action.sound = entry.getString("sound");
    action.value = entry.getInt("value", TutorialAction::kNoValue);
    action.duration = entry.getFloat("duration", 3.7f);
    action.size = entry.getInt("size", 2);
    action.startAt = entry.getFloat("startAt", 0);
    // With 0 the stage runs the action once, at startAt; a positive value makes it run again at
    // that interval.
    action.repeateEvery = entry.getFloat("repeateEvery", 0);
    return action;
}

}  // namespace

void FroskTutorialGuide::loadGuide(const std::string& fileName, FroskTutorialStageController* controller) {
    // The flag is set before the file is read, so a file that fails to load is not tried again.
    if (m_loaded) return;
    m_loaded = true;
    const KZDictionary root = KZDictionary::createWithContentsOfFile(KZS::CMService::lookForFile(fileName));
    if (root.isEmpty()) return report("Frosk tutorial - failed to load plist file");
    m_guideName = root.getString("guideName");
    if (m_guideName.empty()) report("Failed to load tutorial.plist - missing guideName");
    engine::Array* stages = root.getArray("stages");
    if (!stages) return;
    FroskTutorialStage* previous = nullptr;
    int position = 1;
    for (engine::Ref* element : stages->objects()) {
        // Positions start at 1 and advance for each entry, faulty or not. The stage keeps its
        // position for the label it posts on entry.
        FroskTutorialStage* stage =
            readStage(KZDictionary::createWithDictionary(element), position++, controller);
        // For entries A, B, C this sets A as first, then links A with B and B with C in both
        // directions.
        if (previous) {
            previous->setNext(stage);
            stage->setPrev(previous);
        } else {
            m_first = stage;
        }
        previous = stage;
    }
}

FroskTutorialStage* FroskTutorialGuide::readStage(const KZDictionary& entry, int position,
                                                  FroskTutorialStageController* controller) {
    const std::string name = entry.getString("stageName");
    // A nameless stage is reported by position, as it has no name to show, and is then stored
    // under the empty name. A second nameless stage is therefore reported as a duplicate as well.
    if (name.empty())
        report("Failed to load tutorial.plist - missing stageName for stage #" +
               HelperUtils::intToStr(position, "0"));
    if (m_stateFactory.count(name))
        report("Failed to load tutorial.plist - found more then one stage with the name " + name);
    // Stages are allocated one by one so that their addresses stay fixed when the list grows; the
    // name table and the links hold plain pointers to them.
    m_stages.push_back(std::make_unique<FroskTutorialStage>(controller, position));
    FroskTutorialStage& stage = *m_stages.back();
    stage.setGuideName(m_guideName);
    // emplace leaves an existing entry alone, so a later stage with the same name is reached only
    // through the chain, not through getStage.
    m_stateFactory.emplace(name, &stage);

    TutorialStageConfig config;
    config.stageName = name;
    if (entry.getString("stageEndType").empty())
        report(kStageReadFailure + "no stageEndType value for stage " + name);
    stage.setGoPrevOnBackButton(entry.getBool("goPrevOnBackButton", false));
    readEndType(entry, config);
    if (entry.count("actions") == 1) readActions(entry, "actions", config.actions, stage, config);
    if (entry.count("actionsAfterBack") == 1)
        readActions(entry, "actionsAfterBack", config.actionsAfterBack, stage, config);
    // This has to come after the reads above: the stage copies the config and takes its action
    // list from that copy, so later changes to the local one would not reach it.
    stage.setConfig(config);
    return &stage;
}

// Each known type raises a flag that the stage's tick or event handlers test. toolUse and
// toolVisit share one flag, so a listed tool ends the stage by either event.
void FroskTutorialGuide::readEndType(const KZDictionary& entry, TutorialStageConfig& config) {
    const std::string type = entry.getString("stageEndType");
    const std::string& name = config.stageName;
    if (type == "clickNext") {
        config.clickNext = true;
    } else if (type == "automatic") {
        config.automatic = true;
        requireKey(entry, "stageEndTime", type, name);
        config.stageEndTime = entry.getFloat("stageEndTime", 0);
        // A missing stageEndTime is reported twice, once for the key and once here, since it reads
        // as 0. The value is kept, and with 0 the stage ends on the first tick that finds any time
        // elapsed.
        if (config.stageEndTime <= 0)
            report(kStageReadFailure + "stageEndType=automatic with illegal stageEndTime value for stage " +
                   name);
    } else if (type == "toolUse" || type == "toolVisit") {
        config.toolEnd = true;
        requireKey(entry, "stageEndTools", type, name);
        HelperUtils::convertStringToList(entry.getString("stageEndTools"), config.stageEndTools, ',');
    } else if (type == "enterLocation") {
        config.enterLocation = true;
        requireKey(entry, "stageEndLocation", type, name);
        config.stageEndLocation = entry.getString("stageEndLocation");
    } else if (type == "collectXp") {
        config.collectXp = true;
    } else if (type == "enterMap") {
        config.enterMap = true;
    } else if (type == "pressNeed") {
        config.pressNeed = true;
        requireKey(entry, "stageEndLocation", type, name);
        config.pressNeedLocation = entry.getString("stageEndLocation");
    } else if (type == "pressHome") {
        config.pressHome = true;
    } else if (type == "pressMainHouse") {
        config.pressMainHouse = true;
    }
}

// Every action read sets the stage's exit sound, so the last one decides it.
void FroskTutorialGuide::readActions(const KZDictionary& entry, const char* key,
                                     std::vector<TutorialAction>& actions, FroskTutorialStage& stage,
                                     TutorialStageConfig& config) {
    engine::Array* list = entry.getArray(key);
    if (!list) return;
    for (engine::Ref* element : list->objects()) {
        const KZDictionary actionEntry = KZDictionary::createWithDictionary(element);
        const TutorialAction action = readAction(actionEntry);
        stage.setExitSound(actionEntry.getString("exitSound"));
        // Names from both action lists gather here, whatever the action's type, and the stage asks
        // the controller to stop each of them when it exits.
        if (!action.preventStop) config.stopOnExit.push_back(action.name);
        actions.push_back(action);
    }
}

FroskTutorialStage* FroskTutorialGuide::getStage(const std::string& name) const {
    const auto found = m_stateFactory.find(name);
    return found == m_stateFactory.end() ? nullptr : found->second;
}

void FroskTutorialGuide::clear() {
    // The table goes first because its pointers do not own the stages; clearing the list deletes
    // them. Pointers obtained earlier from getStage or getFirstStage are invalid afterwards.
    m_stateFactory.clear();
    m_stages.clear();
    m_first = nullptr;
}
