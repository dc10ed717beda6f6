#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/tutorials/FroskTutorialStage.h"

class FroskTutorialStageController;
class KZDictionary;

// The Christmas tutorial's guide, read once: one stage per stage entry, linked in file
// order. Every bad entry is reported through the framework assertion and the read goes on
// with what it has; only a file that cannot be read leaves the guide without stages.
class FroskTutorialGuide {
public:
    FroskTutorialGuide() = default;
    FroskTutorialGuide(const FroskTutorialGuide&) = delete;
    FroskTutorialGuide& operator=(const FroskTutorialGuide&) = delete;

    // Reads the guide the first time; later calls change nothing.
    void loadGuide(const std::string& fileName, FroskTutorialStageController* controller);
    // The first stage of the guide; null when it has none.
    FroskTutorialStage* getFirstStage() const { return m_first; }
    // The first stage of that name; null when there is none.
    FroskTutorialStage* getStage(const std::string& name) const;
    const std::string& getGuideName() const { return m_guideName; }
    // Every stage in guide order, those sharing a name included.
    std::size_t getStageCount() const { return m_stages.size(); }
    // Deletes every stage.
    void clear();

private:
    FroskTutorialStage* readStage(const KZDictionary& entry, int position,
                                  FroskTutorialStageController* controller);
    static void readEndType(const KZDictionary& entry, TutorialStageConfig& config);
    static void readActions(const KZDictionary& entry, const char* key, std::vector<TutorialAction>& actions,
                            FroskTutorialStage& stage, TutorialStageConfig& config);

    bool m_loaded = false;
    std::string m_guideName;
    // Owns all the stages; the name table points at the first of each name.
    std::vector<std::unique_ptr<FroskTutorialStage>> m_stages;
    std::map<std::string, FroskTutorialStage*> m_stateFactory;
    FroskTutorialStage* m_first = nullptr;
};
