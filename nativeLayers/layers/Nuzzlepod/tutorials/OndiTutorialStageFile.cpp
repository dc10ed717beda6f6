/*
 * Parses a tutorial's stage file into stage records and tutorial-wide values kept in members.
 * Control starts at getStageConfig: it calls read, which refills the members through readStage and
 * readRoomExperience, and then picks one record by index. The other getters only return what the
 * last read left behind, so a caller has to ask for a stage before their answers mean anything. A
 * read also writes to the user data store when the file marks the tutorial as exclusive.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/OndiTutorialStageFile.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/CMService.h"
#include "kzs/KZDictionary.h"
#include "kzs/UserDataCloudAdapter.h"

namespace {

const char* const kExclusiveStatusKeys[] = {"BathroomTutorialStatus", "PlaygroundTutorialStatus",
                                            "TapFirstTutorialStatus"};

const std::pair<const char*, int> kDefaultRoomExperience[] = {
    {"kitchen", 40}, {"dressup", 80}, {"bedroom", 120}, {"bathroom", 40}};

using TutorialAnimation = OndiTutorialStageFile::TutorialAnimation;

// Only the timed list carries start and repeat times.
std::vector<TutorialAnimation> readAnimations(const KZDictionary& stage, const char* key, bool timed) {
    std::vector<TutorialAnimation> animations;
    engine::Array* entries = stage.getArray(key);
    if (!entries) return animations;
    for (engine::Ref* entry : entries->objects()) {
        const KZDictionary animation = KZDictionary::createWithDictionary(entry);
        // Entries that give no dictionary are dropped, so the result can be shorter than the list
        // in the file.
        if (animation.isEmpty()) continue;
        TutorialAnimation record;
        record.name = animation.getString("name");
        if (timed) {
            record.startAt = animation.getFloat("startAt", 0);
            record.repeateEvery = animation.getFloat("repeateEvery", 0);
        }
        animations.push_back(record);
    }
    return animations;
}

}  // namespace

OndiTutorialStageFile::OndiTutorialStageFile(std::string fileName) : m_fileName(std::move(fileName)) {}

// No cache: a stage change asks two or three times, and each read stores the exclusive
// statuses again.
void OndiTutorialStageFile::read() {
    const std::string path = KZS::CMService::lookForFile(m_fileName);
    m_read = !path.empty();
    if (!m_read) return;
    // A file that reads as no dictionary gives the defaults and no stages.
    const KZDictionary root = KZDictionary::createWithContentsOfFile(path);
    m_tutorialEndStageNumber = root.getInt("tutorialEndStageNumber", 6);
    m_tutorialFinishLocation = root.getInt("tutorialFinishLocation", 1);
    m_exitStepNumber = root.getInt("exitStepNumber", 0);
    // The pet scene reads these statuses from the cloud-backed store; the next save keeps them.
    if (root.getBool("exlusiveTutorial", false))
        for (const char* key : kExclusiveStatusKeys)
            KZS::UserDataCloudAdapter::instance()->put(key, "passed", false);
    readRoomExperience(root);
    // Each read appends every stage again; without the clear, a second read of a six-stage file
    // would leave twelve records and a wrong getStageCount.
    m_stages.clear();
    if (engine::Array* stages = root.getArray("stages"))
        for (engine::Ref* stage : stages->objects())
            m_stages.push_back(readStage(KZDictionary::createWithDictionary(stage)));
}

void OndiTutorialStageFile::readRoomExperience(const KZDictionary& root) {
    const KZDictionary rooms = root.getDictionary("roomExperience");
    // The count tells a missing key from an empty dictionary: a missing one fills in the defaults,
    // such as 80 for dressup, while an empty one leaves the map as it was.
    if (root.count("roomExperience") == 0) {
        for (const auto& room : kDefaultRoomExperience) m_roomExperience[room.first] = room.second;
        return;
    }
    if (rooms.isEmpty()) return;
    for (const std::string& room : rooms.getRaw()->allKeys()) m_roomExperience[room] = rooms.getInt(room);
}

OndiTutorialStageFile::StageConfig OndiTutorialStageFile::readStage(const KZDictionary& stage) {
    StageConfig config;
    config.stageName = stage.getString("stageName");
    // A stage without a name still takes its place in m_stages, so the indexes after it match the
    // file: with the second of three nameless, index 2 is still the third.
    if (config.stageName.empty()) return config;
    config.animations = readAnimations(stage, "animations", true);
    config.leaveAnimations = readAnimations(stage, "leaveAnimations", false);
    config.eventsAnimations = readAnimations(stage, "eventsAnimations", false);
    return config;
}

OndiTutorialStageFile::StageConfig OndiTutorialStageFile::getStageConfig(int index) {
    read();
    // m_stages keeps the stages of an earlier read when the file is not found, so without the
    // m_read check an old stage would be returned.
    if (!m_read || index < 0 || index >= getStageCount()) return StageConfig();
    // The caller gets a copy, so counting timesRun in it leaves m_stages untouched.
    return m_stages[static_cast<std::size_t>(index)];
}

int OndiTutorialStageFile::getStageCount() { return static_cast<int>(m_stages.size()); }

int OndiTutorialStageFile::getTutorialEndStageNumber() { return m_tutorialEndStageNumber; }

int OndiTutorialStageFile::getTutorialFinishLocation() { return m_tutorialFinishLocation; }

int OndiTutorialStageFile::getExitStepNumber() { return m_exitStepNumber; }

int OndiTutorialStageFile::getRoomExperience(const std::string& room) {
    // Looked up with find because operator[] would add the unknown room to the map that
    // getRoomExperiences hands out.
    const auto found = m_roomExperience.find(room);
    return found == m_roomExperience.end() ? 0 : found->second;
}

const std::map<std::string, int>& OndiTutorialStageFile::getRoomExperiences() { return m_roomExperience; }
