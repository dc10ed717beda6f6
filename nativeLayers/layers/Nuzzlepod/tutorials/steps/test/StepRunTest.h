#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"

namespace ondisteptest {

// Drives one step from a fresh entry: the welcome comes first and the stages under test
// follow it, so the step is entered by the tutorial's own stage change with its clock at 0
// (start's first frame has already ticked the first stage).
class StepRunTest : public OndiTutorialStepTest {
protected:
    // What a run of ticks did: the ticks (counted from 0) on which each timeline was asked
    // for, and the first tick on which the stage moved on (-1: it did not).
    struct Run {
        std::map<std::string, std::vector<int>> timelines;
        int advancedAt = -1;
        std::vector<int> at(const std::string& timeline) const {
            const auto found = timelines.find(timeline);
            return found == timelines.end() ? std::vector<int>() : found->second;
        }
    };

    // Calls action before each tick whose number is in ticks (a number twice, twice).
    static std::function<void(int)> at(const std::vector<int>& ticks, const std::function<void()>& action) {
        return [ticks, action](int tick) {
            for (int when : ticks)
                if (when == tick) action();
        };
    }

    template <class Step>
    Step* enter(std::vector<std::string> stages) {
        stages.insert(stages.begin(), "wellcom");
        start(stages);
        tutorial->moveToNextStage();
        auto* step = dynamic_cast<Step*>(current());
        EXPECT_NE(step, nullptr) << stages[1];
        return step;
    }

    // beforeTick, when given, is called with each tick's number before that tick.
    Run run(int ticks, const std::function<void(int)>& beforeTick = nullptr) {
        Run result;
        const int stage = stageIndex();
        for (int index = 0; index < ticks; ++index) {
            if (beforeTick) beforeTick(index);
            const std::size_t seen = tutorial->timelines.size();
            tick();
            for (std::size_t ran = seen; ran < tutorial->timelines.size(); ++ran)
                result.timelines[tutorial->timelines[ran]].push_back(index);
            if (result.advancedAt < 0 && stageIndex() != stage) result.advancedAt = index;
        }
        return result;
    }
};

}  // namespace ondisteptest
