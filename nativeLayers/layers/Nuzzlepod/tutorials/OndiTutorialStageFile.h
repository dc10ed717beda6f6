#pragma once

#include <map>
#include <string>
#include <vector>

class KZDictionary;

// The intro tutorial's stage file ("tutorial.plist" in the package): its stages in order,
// each with the timelines its step plays on a timer, on leaving and on events, and the
// tutorial-wide values. Every stage question parses the file again; the other questions
// answer from the last read.
class OndiTutorialStageFile {
public:
    // A timeline a step plays: once at startAt, or every repeateEvery seconds from then.
    struct TutorialAnimation {
        std::string name;
        float startAt = 0;
        float repeateEvery = 0;  // 0: once
        int timesRun = 0;        // how often the step has started it
    };

    struct StageConfig {
        std::string stageName;
        std::vector<TutorialAnimation> animations;
        std::vector<TutorialAnimation> leaveAnimations;
        std::vector<TutorialAnimation> eventsAnimations;
    };

    explicit OndiTutorialStageFile(std::string fileName = "tutorial.plist");

    // The stage at index (from 0); an empty record when the file is missing, the index is
    // out of range or the stage has no name.
    StageConfig getStageConfig(int index);

    // What the last read found; 0 before one. A missing file changes none of them.
    int getStageCount();
    int getTutorialEndStageNumber();
    int getTutorialFinishLocation();
    int getExitStepNumber();
    // The experience a room gives; 0 for a room the file names not.
    int getRoomExperience(const std::string& room);
    const std::map<std::string, int>& getRoomExperiences();

private:
    void read();
    void readRoomExperience(const KZDictionary& root);
    static StageConfig readStage(const KZDictionary& stage);

    std::string m_fileName;
    bool m_read = false;  // the last read found the file
    int m_tutorialEndStageNumber = 0;
    int m_tutorialFinishLocation = 0;
    int m_exitStepNumber = 0;
    std::map<std::string, int> m_roomExperience;
    std::vector<StageConfig> m_stages;
};
