/*
 * Tests the basic and the continual tool machine against tables of state, event and expected
 * controller calls. Mocks write the calls to a MachineLog, and the machines are driven with one
 * letter per event. checkTable builds a fresh log, controller and machine for each row, walks the
 * path, empties the log and then compares what the single tested event adds. Alerts are checked
 * per row as well, since no event in the tables may go unhandled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nativeLayers/kzView/statemachines/BasicToolStateMachine.h"
#include "nativeLayers/kzView/statemachines/ContinualToolStateMachine.h"
#include "nativeLayers/kzView/statemachines/test/MachineLog.h"

namespace {

using machinetest::MachineLog;
using ::testing::Invoke;
using ::testing::NiceMock;
using Entries = std::vector<std::string>;

class BasicControllerMock : public VarevoRazo::BasicToolControllInterface {
public:
    // The lambdas keep a reference to the log, so the log has to outlive the mock. The target
    // question goes through log.ask, which makes the question itself part of the expected entries.
    explicit BasicControllerMock(MachineLog& log) {
        ON_CALL(*this, notifyStateChange).WillByDefault(Invoke([&log](VarevoRazo::BasicToolState::Enum s) {
            log.state(s);
        }));
        ON_CALL(*this, isToolOverTarget).WillByDefault(Invoke([&log] {
            return log.ask("isToolOverTarget");
        }));
        ON_CALL(*this, enteringTarget).WillByDefault(Invoke([&log] { log.add("enteringTarget"); }));
        ON_CALL(*this, droppingTool).WillByDefault(Invoke([&log] { log.add("droppingTool"); }));
    }
    MOCK_METHOD(void, notifyStateChange, (VarevoRazo::BasicToolState::Enum), (override));
    MOCK_METHOD(bool, isToolOverTarget, (), (override));
    MOCK_METHOD(void, enteringTarget, (), (override));
    MOCK_METHOD(void, droppingTool, (), (override));
};

class ContinualControllerMock : public VarevoRazo::ContinualToolControllInterface {
public:
    explicit ContinualControllerMock(MachineLog& log) {
        ON_CALL(*this, notifyStateChange)
            .WillByDefault(Invoke([&log](VarevoRazo::ContinualToolState::Enum s) { log.state(s); }));
        ON_CALL(*this, isToolOverTarget).WillByDefault(Invoke([&log] {
            return log.ask("isToolOverTarget");
        }));
        ON_CALL(*this, enteringTarget).WillByDefault(Invoke([&log] { log.add("enteringTarget"); }));
        ON_CALL(*this, exitingTarget).WillByDefault(Invoke([&log] { log.add("exitingTarget"); }));
        ON_CALL(*this, droppingTool).WillByDefault(Invoke([&log] { log.add("droppingTool"); }));
    }
    MOCK_METHOD(void, notifyStateChange, (VarevoRazo::ContinualToolState::Enum), (override));
    MOCK_METHOD(bool, isToolOverTarget, (), (override));
    MOCK_METHOD(void, enteringTarget, (), (override));
    MOCK_METHOD(void, exitingTarget, (), (override));
    MOCK_METHOD(void, droppingTool, (), (override));
};

// One row: the events that lead to the state, whether the tool is over a target, the
// event, and what the controller hears from the event on.
struct Row {
    const char* name;
    // A trailing '+' is no event: it means the tool is over a target throughout the path.
    std::string path;  // 'm' toolMoved, 'r' toolReleased
    bool overTarget;
    char event;
    Entries expected;
};

template <typename Machine>
void drive(Machine& machine, const std::string& events) {
    // Every character other than 'm' releases the tool, so a '+' must not reach this loop.
    for (char event : events) event == 'm' ? machine.toolMoved() : machine.toolReleased();
}

template <typename Machine, typename Mock>
void checkTable(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        MachineLog log;
        // NiceMock keeps calls without an EXPECT_CALL quiet, as the checks are made on the log
        // instead.
        NiceMock<Mock> controller(log);
        Machine machine(controller);
        machine.start();
        // The empty test comes first because back() on an empty string is undefined.
        log.answers["isToolOverTarget"] = !row.path.empty() && row.path.back() == '+';
        std::string path = row.path;
        if (!path.empty() && path.back() == '+') path.pop_back();
        drive(machine, path);
        // Drops the start report and the entries of the path, leaving the row's own event to be
        // compared.
        log.take();
        log.answers["isToolOverTarget"] = row.overTarget;
        drive(machine, std::string(1, row.event));
        EXPECT_EQ(log.take(), row.expected) << row.name;
        EXPECT_TRUE(machinetest::takeAlerts().empty())
            << row.name << ": every event is handled in every state";
    }
}

// Start enters idle and reports it once, without asking about a target.
TEST(BasicToolStateMachine, StartReportsIdle) {
    MachineLog log;
    NiceMock<BasicControllerMock> controller(log);
    VarevoRazo::BasicToolStateMachine machine(controller);
    machine.start();
    EXPECT_EQ(log.take(), Entries{"state 0"});
}

// The path mm+ needs two moves: the first leaves idle without a question, the second asks and
// enters state 2. Over the target, a drag asks nothing more and a release gives just state 0, with
// no droppingTool.
TEST(BasicToolStateMachine, TransitionTable) {
    // "m+" reaches the over-target state: the move that enters asks with the tool on a target.
    checkTable<VarevoRazo::BasicToolStateMachine, BasicControllerMock>({
        {"idle, drag", "", false, 'm', {"state 1"}},
        {"idle, release", "", false, 'r', {}},
        {"not over, drag away", "m", false, 'm', {"isToolOverTarget"}},
        {"not over, drag onto a target", "m", true, 'm', {"isToolOverTarget", "enteringTarget", "state 2"}},
        {"not over, release", "m", false, 'r', {"droppingTool", "state 0"}},
        {"over, drag", "mm+", true, 'm', {}},
        {"over, release", "mm+", true, 'r', {"state 0"}},
    });
}

// Unlike the basic machine, this one asks again on a drag over the target and can fall back to
// state 1. A release there gives exitingTarget and droppingTool before state 0.
TEST(ContinualToolStateMachine, TransitionTable) {
    checkTable<VarevoRazo::ContinualToolStateMachine, ContinualControllerMock>({
        {"idle, drag", "", false, 'm', {"state 1"}},
        {"idle, release", "", false, 'r', {}},
        {"not over, drag away", "m", false, 'm', {"isToolOverTarget"}},
        {"not over, drag onto a target", "m", true, 'm', {"isToolOverTarget", "enteringTarget", "state 2"}},
        {"not over, release", "m", false, 'r', {"droppingTool", "state 0"}},
        {"over, stay on the target", "mm+", true, 'm', {"isToolOverTarget"}},
        {"over, leave the target", "mm+", false, 'm', {"isToolOverTarget", "exitingTarget", "state 1"}},
        {"over, release", "mm+", true, 'r', {"exitingTarget", "droppingTool", "state 0"}},
    });
}

}  // namespace
