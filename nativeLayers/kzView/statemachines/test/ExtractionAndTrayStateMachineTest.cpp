/*
 * Checks the transitions of the tray and extraction state machines against tables of cases. The
 * owner a machine reports to is mocked, and its notifications and hit test questions land in one
 * MachineLog as plain strings, so a row compares order as well as content. Each row builds a fresh
 * log, mock and machine, starts the machine, replays a path of letters to reach the wanted state,
 * empties the log and then sends the events under test. Alerts go to a shared diagnostics record
 * instead, which has to be drained so that rows do not see each other's alerts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nativeLayers/kzView/statemachines/ExtractionStateMachine.h"
#include "nativeLayers/kzView/statemachines/TrayStateMachine.h"
#include "nativeLayers/kzView/statemachines/test/MachineLog.h"

namespace {

using machinetest::MachineLog;
using ::testing::Invoke;
using ::testing::NiceMock;
using Entries = std::vector<std::string>;

class TrayOwnerMock : public VarevoRazo::TrayControllInterface {
public:
    explicit TrayOwnerMock(MachineLog& log) {
        // The lambda keeps the log by reference, so the log must outlive the mock; the tests
        // declare it first, which destroys it last. The enum converts to int on its way into
        // state(), hence entries such as "state 1".
        ON_CALL(*this, notifyStateChange).WillByDefault(Invoke([&log](VarevoRazo::TrayState::Enum s) {
            log.state(s);
        }));
    }
    MOCK_METHOD(void, notifyStateChange, (VarevoRazo::TrayState::Enum), (override));
};

class ExtractionControllerMock : public VarevoRazo::ExtractionControllInterface {
public:
    explicit ExtractionControllerMock(MachineLog& log) {
        ON_CALL(*this, notifyStateChange).WillByDefault(Invoke([&log](VarevoRazo::ExtractionState::Enum s) {
            log.state(s);
        }));
        // Asking is logged as well as answered, so a row also proves whether the machine put the
        // question at all.
        ON_CALL(*this, isToolOnTarget).WillByDefault(Invoke([&log] { return log.ask("isToolOnTarget"); }));
        ON_CALL(*this, isToolOnTray).WillByDefault(Invoke([&log] { return log.ask("isToolOnTray"); }));
    }
    MOCK_METHOD(void, notifyStateChange, (VarevoRazo::ExtractionState::Enum), (override));
    MOCK_METHOD(bool, isToolOnTarget, (), (override));
    MOCK_METHOD(bool, isToolOnTray, (), (override));
};

// Events of the tray by letter: n enter, N entered, x exit, X exited.
void drive(VarevoRazo::TrayStateMachine& tray, const std::string& events) {
    for (char event : events) {
        // With no default case, other letters send nothing. As an example, "nNx" leaves the tray
        // exiting after it has reported states 1, 2 and 3.
        switch (event) {
            case 'n':
                tray.enter();
                break;
            case 'N':
                tray.entered();
                break;
            case 'x':
                tray.exit();
                break;
            case 'X':
                tray.exited();
                break;
        }
    }
}

// A pending request shows in what is not reported. After path "n", the events "xN" log nothing for
// the exit, and entered then leads straight to state 3 with no state 2 between; "xnN" withdraws
// that exit and ends in state 2.
TEST(TrayStateMachine, TransitionTable) {
    struct Row {
        const char* name;
        std::string path;
        std::string events;
        Entries expected;
    } rows[] = {
        {"hidden, enter", "", "n", {"state 1"}},
        {"entering, entered", "n", "N", {"state 2"}},
        {"shown, exit", "nN", "x", {"state 3"}},
        {"exiting, exited", "nNx", "X", {"state 0"}},
        {"exit while entering waits for the enter to end", "n", "xN", {"state 3"}},
        {"enter again while entering cancels the pending exit", "n", "xnN", {"state 2"}},
        {"enter while exiting waits for the exit to end", "nNx", "nX", {"state 1"}},
        {"exit again while exiting cancels the pending enter", "nNx", "nxX", {"state 0"}},
    };
    for (const Row& row : rows) {
        MachineLog log;
        NiceMock<TrayOwnerMock> owner(log);
        VarevoRazo::TrayStateMachine tray(owner);
        tray.start();
        drive(tray, row.path);
        // Start and path may have logged states of their own; dropping them here leaves only what
        // the row's events cause.
        log.take();
        drive(tray, row.events);
        EXPECT_EQ(log.take(), row.expected) << row.name;
        EXPECT_TRUE(machinetest::takeAlerts().empty()) << row.name;
    }
}

TEST(TrayStateMachine, AnEventTheStateDoesNotTakeRaisesTheStrictAlertAndChangesNothing) {
    struct Row {
        std::string path;
        char event;
        const char* text;
    } rows[] = {
        {"", 'X',
         "VarevoRazo::TrayStateMachineImpl received an unexpected event VarevoRazo::EvExited while in state "
         "VarevoRazo::Hidden\n"},
        {"", 'N',
         "VarevoRazo::TrayStateMachineImpl received an unexpected event VarevoRazo::EvEntered while in state "
         "VarevoRazo::Hidden\n"},
        {"nN", 'n',
         "VarevoRazo::TrayStateMachineImpl received an unexpected event VarevoRazo::EvEnter while in state "
         "VarevoRazo::Shown\n"},
        {"nNx", 'N',
         "VarevoRazo::TrayStateMachineImpl received an unexpected event VarevoRazo::EvEntered while in "
         "state VarevoRazo::Exiting\n"},
    };
    for (const Row& row : rows) {
        MachineLog log;
        NiceMock<TrayOwnerMock> owner(log);
        VarevoRazo::TrayStateMachine tray(owner);
        tray.start();
        drive(tray, row.path);
        // The record is shared by the whole process, so it is emptied just before the event to
        // make the count of one meaningful.
        machinetest::takeAlerts();
        log.take();
        drive(tray, std::string(1, row.event));
        const auto alerts = machinetest::takeAlerts();
        // ASSERT rather than EXPECT, because the checks below index alerts[0] and need it to
        // exist.
        ASSERT_EQ(alerts.size(), 1u) << row.text;
        EXPECT_EQ(alerts[0].title, "Error");
        EXPECT_EQ(alerts[0].text, row.text);
        EXPECT_TRUE(log.take().empty()) << "no state is left or entered";
    }
}

// Take path "mm" with both answers true. The first move goes from idle to state 1 without a
// question, the second asks isToolOnTarget and reaches state 2, and the tested third move asks
// isToolOnTray and reports state 4 and state 1 within one event.
TEST(ExtractionStateMachine, TransitionTable) {
    // The answers of the two hit tests: first on target, then on the tray.
    struct Row {
        const char* name;
        std::string path;
        bool onTarget;
        bool onTray;
        char event;
        Entries expected;
    } rows[] = {
        {"idle, drag", "", false, false, 'm', {"state 1"}},
        {"idle, release is discarded", "", false, false, 'r', {}},
        {"empty, drag off every target", "m", false, false, 'm', {"isToolOnTarget"}},
        {"empty, drag onto a target", "m", true, false, 'm', {"isToolOnTarget", "state 2"}},
        {"empty, release", "m", false, false, 'r', {"state 0"}},
        {"carrying, drag off the tray", "mm", true, false, 'm', {"isToolOnTray"}},
        {"carrying, onto the tray: passes state 4 back to empty",
         "mm",
         true,
         true,
         'm',
         {"isToolOnTray", "state 4", "state 1"}},
        {"carrying, release: passes state 3 back to idle", "mm", true, false, 'r', {"state 3", "state 0"}},
    };
    for (const Row& row : rows) {
        MachineLog log;
        NiceMock<ExtractionControllerMock> controller(log);
        VarevoRazo::ExtractionStateMachine machine(controller);
        machine.start();
        // The answers must be set before the path runs, since the second move of "mm" reaches
        // state 2 only if isToolOnTarget already says true.
        log.answers["isToolOnTarget"] = row.onTarget;
        log.answers["isToolOnTray"] = row.onTray;
        for (char event : row.path) event == 'm' ? machine.toolMoved() : machine.toolReleased();
        log.take();
        // Here, as in the path, a letter other than 'm' counts as a release.
        row.event == 'm' ? machine.toolMoved() : machine.toolReleased();
        EXPECT_EQ(log.take(), row.expected) << row.name;
        EXPECT_TRUE(machinetest::takeAlerts().empty()) << row.name;
    }
}

}  // namespace
