/*
 * Writes the property-list text of a mission pool from small structs, so that a test spells out
 * just the values it is about. poolText joins the missions, missionText wraps one mission around
 * its phases, and phaseText writes a phase; replaced then spoils a finished text for the failure
 * cases. Strings go into the XML unescaped, so they must not contain < or &.
 */
#pragma once

#include <string>
#include <vector>

// Mission pool texts for the mission tests.
namespace MissionFixtures {

struct Phase {
    int minLevel;
    int counter;
};

// Tests fill this by position, as in {"Feed", {{1, 3}, {4, 6}}}, so id and phases have to remain
// the first two members.
struct MissionText {
    std::string id;
    std::vector<Phase> phases = {{1, 3}};
    std::string scene = "kitchen";
    std::string type = "Consume";
    bool priority = false;
    std::string text = "Feed #c times";
    std::string category = "Drinks";
};

// The reward of 10 and the skip price of 2 are the same for each phase, and the slot test in
// MissionStackTest.cpp expects these numbers.
inline std::string phaseText(const Phase& phase) {
    return "<dict> <key>Counter</key> <integer>" + std::to_string(phase.counter) +
           "</integer> <key>MinLevel</key> <integer>" + std::to_string(phase.minLevel) +
           "</integer> <key>RewardAmmount</key> <integer>10</integer>"
           " <key>SkipAmmount</key> <integer>2</integer> </dict>";
}

inline std::string missionText(const MissionText& mission) {
    std::string phases;
    for (const Phase& phase : mission.phases) phases += phaseText(phase);
    return "<dict> <key>Type</key> <string>" + mission.type + "</string> <key>ID</key> <string>" +
           mission.id +
           "</string> <key>RewardType</key> <string>Coins</string> <key>SkipType</key> "
           "<string>Gems</string>" +
           (mission.priority ? " <key>PriorityFlag</key> <true/>" : "") +
           " <key>Description</key> <dict> <key>Text</key> <string>" + mission.text +
           "</string> <key>Parameters</key> <dict> <key>Tool</key> <string>Milk</string>"
           " <key>Category</key> <string>" +
           mission.category + "</string> <key>Scene</key> <string>" + mission.scene +
           "</string> </dict> </dict> <key>Phases</key> <array>" + phases + "</array> </dict>";
}

// A section body: the required level (its value element), then the pool.
inline std::string poolText(const std::vector<MissionText>& missions,
                            const std::string& requiredLevel = "<integer>2</integer>") {
    std::string pool;
    for (const MissionText& mission : missions) pool += missionText(mission);
    return "<key>MissionStackRequiredLevel</key> " + requiredLevel + "<key>MissionPool</key> <array>" + pool +
           "</array>";
}

// The text with the first occurrence of `from` replaced by `to`.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // `from` must occur in the text: otherwise find returns npos and replace throws
    // std::out_of_range, so a misspelt key cannot pass as an unchanged text.
    text.replace(text.find(from), from.size(), to);
    return text;
}

}  // namespace MissionFixtures
