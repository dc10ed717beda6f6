/*
 * Tests five care machines, for skin rash, wounds, direct wounds, bruises and fractures, by the
 * exact sequence of calls their controllers hear. Each mock writes notifications to a MachineLog
 * and takes its answers and counts from the same log, which the tests fill in. A Rig owns the log,
 * the mock and a started machine, and turns a string of letters into calls on the machine. run()
 * returns what those letters added to the log, so consecutive runs check consecutive stretches of
 * one session. Alerts of the strict machines are collected apart and checked through takeAlerts().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nativeLayers/kzView/statemachines/BruisesStateMachine.h"
#include "nativeLayers/kzView/statemachines/FractureStateMachine.h"
#include "nativeLayers/kzView/statemachines/SkinRashStateMachine.h"
#include "nativeLayers/kzView/statemachines/WoundsDirectStateMachine.h"
#include "nativeLayers/kzView/statemachines/WoundsStateMachine.h"
#include "nativeLayers/kzView/statemachines/test/MachineLog.h"

namespace {

using machinetest::MachineLog;
using ::testing::_;
using ::testing::Invoke;
using ::testing::NiceMock;
using Entries = std::vector<std::string>;

class SkinRashMock : public VarevoRazo::SkinRashControllInterface {
public:
    // Notifications are logged, while the touch questions and the target are answered without an
    // entry, so expected lists hold just what the machine announces. An answer the test has not
    // set reads as false, which the rub test below relies on.
    explicit SkinRashMock(MachineLog& log) {
        ON_CALL(*this, notifyStateChange).WillByDefault(Invoke([&log](VarevoRazo::SkinRashState::Enum s) {
            log.state(s);
        }));
        ON_CALL(*this, handleRashRub).WillByDefault(Invoke([&log](int rubs) {
            log.add("rub " + std::to_string(rubs));
        }));
        ON_CALL(*this, notifyRubbingAbortion).WillByDefault(Invoke([&log] { log.add("aborted"); }));
        ON_CALL(*this, isTouchingSkinRash).WillByDefault(Invoke([&log] { return log.answers["rash"]; }));
        ON_CALL(*this, isTouchingZoomedinSkinRash).WillByDefault(Invoke([&log] {
            return log.answers["zoomed"];
        }));
        // Asked for when the machine enters its rubbing state, so a test has to set the count
        // before the drag that gets there.
        ON_CALL(*this, getTargetRashRubsCount).WillByDefault(Invoke([&log] { return log.counts["rubs"]; }));
    }
    MOCK_METHOD(void, notifyStateChange, (VarevoRazo::SkinRashState::Enum), (override));
    MOCK_METHOD(void, handleRashRub, (int), (override));
    MOCK_METHOD(void, notifyRubbingAbortion, (), (override));
    MOCK_METHOD(bool, isTouchingSkinRash, (), (override));
    MOCK_METHOD(bool, isTouchingZoomedinSkinRash, (), (override));
    MOCK_METHOD(int, getTargetRashRubsCount, (), (override));
};

class WoundsMock : public VarevoRazo::WoundsControllInterface {
public:
    explicit WoundsMock(MachineLog& log) {
        ON_CALL(*this, notifyStateChange).WillByDefault(Invoke([&log](VarevoRazo::WoundsState::Enum s) {
            log.state(s);
        }));
        ON_CALL(*this, handleWoundRub).WillByDefault(Invoke([&log](int rubs) {
            log.add("rub " + std::to_string(rubs));
        }));
        ON_CALL(*this, notifyDisinfectionAbortion).WillByDefault(Invoke([&log] { log.add("aborted"); }));
        ON_CALL(*this, notifyBandageRemoved).WillByDefault(Invoke([&log] { log.add("bandage removed"); }));
        ON_CALL(*this, notifyBandageDropped).WillByDefault(Invoke([&log] { log.add("bandage dropped"); }));
        ON_CALL(*this, isTouchingWound).WillByDefault(Invoke([&log] { return log.answers["wound"]; }));
        ON_CALL(*this, isTouchingZoomedinWound).WillByDefault(Invoke([&log] {
            return log.answers["zoomed"];
        }));
        ON_CALL(*this, isTouchOverTray).WillByDefault(Invoke([&log] { return log.answers["tray"]; }));
        // Read once per round on entry to state 3; changing the count between two rubs would not
        // move the target.
        ON_CALL(*this, getTargetWoundRubsCount).WillByDefault(Invoke([&log] { return log.counts["rubs"]; }));
    }
    MOCK_METHOD(void, notifyStateChange, (VarevoRazo::WoundsState::Enum), (override));
    MOCK_METHOD(void, handleWoundRub, (int), (override));
    MOCK_METHOD(void, notifyDisinfectionAbortion, (), (override));
    MOCK_METHOD(void, notifyBandageRemoved, (), (override));
    MOCK_METHOD(void, notifyBandageDropped, (), (override));
    MOCK_METHOD(bool, isTouchingWound, (), (override));
    MOCK_METHOD(bool, isTouchingZoomedinWound, (), (override));
    MOCK_METHOD(bool, isTouchOverTray, (), (override));
    MOCK_METHOD(int, getTargetWoundRubsCount, (), (override));
};

class WoundsDirectMock : public VarevoRazo::WoundsDirectControllInterface {
public:
    explicit WoundsDirectMock(MachineLog& log) {
        ON_CALL(*this, notifyStateChange).WillByDefault(Invoke([&log](VarevoRazo::WoundsDirectState::Enum s) {
            log.state(s);
        }));
        ON_CALL(*this, handleWoundRub).WillByDefault(Invoke([&log](int left) {
            log.add("rub " + std::to_string(left));
        }));
        ON_CALL(*this, notifyBandageRemoved).WillByDefault(Invoke([&log] { log.add("bandage removed"); }));
        ON_CALL(*this, notifyBandageDropped).WillByDefault(Invoke([&log] { log.add("bandage dropped"); }));
        ON_CALL(*this, isTouchingWound).WillByDefault(Invoke([&log] { return log.answers["wound"]; }));
        ON_CALL(*this, isTouchOverTray).WillByDefault(Invoke([&log] { return log.answers["tray"]; }));
        // Goes through log.count, unlike the two mocks above, so that the question shows up as an
        // entry of its own and a test can see when it is asked.
        ON_CALL(*this, getTargetWoundRubsCount).WillByDefault(Invoke([&log] { return log.count("rubs?"); }));
    }
    MOCK_METHOD(void, notifyStateChange, (VarevoRazo::WoundsDirectState::Enum), (override));
    MOCK_METHOD(void, handleWoundRub, (int), (override));
    MOCK_METHOD(void, notifyBandageRemoved, (), (override));
    MOCK_METHOD(void, notifyBandageDropped, (), (override));
    MOCK_METHOD(bool, isTouchingWound, (), (override));
    MOCK_METHOD(bool, isTouchOverTray, (), (override));
    MOCK_METHOD(int, getTargetWoundRubsCount, (), (override));
};

class BruisesMock : public VarevoRazo::BruisesControllInterface {
public:
    // The used band-aid has a notification for each of its endings, removed or dropped. The fresh
    // one has a notification just for adhering, so its drop shows up in the log as a state change
    // alone.
    explicit BruisesMock(MachineLog& log) {
        ON_CALL(*this, notifyStateChange).WillByDefault(Invoke([&log](VarevoRazo::BruisesState::Enum s) {
            log.state(s);
        }));
        ON_CALL(*this, notifyBandAidAdheredToBruise).WillByDefault(Invoke([&log] { log.add("adhered"); }));
        ON_CALL(*this, notifyBandAidRemoved).WillByDefault(Invoke([&log] { log.add("removed"); }));
        ON_CALL(*this, notifyUsedBandAidDropped).WillByDefault(Invoke([&log] { log.add("used dropped"); }));
        ON_CALL(*this, isTouchingBruise).WillByDefault(Invoke([&log] { return log.answers["bruise"]; }));
        ON_CALL(*this, isTouchOverTray).WillByDefault(Invoke([&log] { return log.answers["tray"]; }));
    }
    MOCK_METHOD(void, notifyStateChange, (VarevoRazo::BruisesState::Enum), (override));
    MOCK_METHOD(void, notifyBandAidAdheredToBruise, (), (override));
    MOCK_METHOD(void, notifyBandAidRemoved, (), (override));
    MOCK_METHOD(void, notifyUsedBandAidDropped, (), (override));
    MOCK_METHOD(bool, isTouchingBruise, (), (override));
    MOCK_METHOD(bool, isTouchOverTray, (), (override));
};

class FractureMock : public VarevoRazo::FracturesControllInterface {
public:
    explicit FractureMock(MachineLog& log) {
        ON_CALL(*this, reportState).WillByDefault(Invoke([&log](VarevoRazo::FractureState::Enum s) {
            log.state(s);
        }));
        ON_CALL(*this, isXrayOnFracture).WillByDefault(Invoke([&log] { return log.answers["xray"]; }));
        ON_CALL(*this, isCastOnFracture).WillByDefault(Invoke([&log] { return log.answers["cast"]; }));
        ON_CALL(*this, reportXrayOnFracture).WillByDefault(Invoke([&log] { log.add("xray on fracture"); }));
        ON_CALL(*this, reportCastOnFracture).WillByDefault(Invoke([&log] { log.add("cast on fracture"); }));
        ON_CALL(*this, hideTray).WillByDefault(Invoke([&log] { log.add("hide tray"); }));
    }
    MOCK_METHOD(void, reportState, (VarevoRazo::FractureState::Enum), (override));
    MOCK_METHOD(bool, isXrayOnFracture, (), (override));
    MOCK_METHOD(bool, isCastOnFracture, (), (override));
    MOCK_METHOD(void, reportXrayOnFracture, (), (override));
    MOCK_METHOD(void, reportCastOnFracture, (), (override));
    MOCK_METHOD(void, hideTray, (), (override));
};

// A machine with its mocked controller, driven by single-letter events.
template <typename Machine, typename Mock>
struct Rig {
    using Step = std::function<void(Machine&)>;

    // Members are built in declaration order: the mock needs the log and the machine needs the
    // mock, so the order in which they are declared below matters. In the last initialiser, the
    // inner steps is the parameter.
    explicit Rig(std::map<char, Step> steps) : controller(log), machine(controller), steps(std::move(steps)) {
        machine.start();
        // Throws the report of the start away, so expected lists begin after the first state 0.
        log.take();
    }
    Entries run(const std::string& events) {
        // at() throws for a letter missing from the map, so a typing error in a table fails the
        // test instead of being skipped.
        for (char event : events) steps.at(event)(machine);
        return log.take();
    }

    MachineLog log;
    NiceMock<Mock> controller;
    Machine machine;
    std::map<char, Step> steps;
};

using SkinRashRig = Rig<VarevoRazo::SkinRashStateMachine, SkinRashMock>;
// Wraps a member function pointer so that a letter can stand for a call; the pointer is copied
// into the lambda and so outlives this function.
SkinRashRig::Step rashStep(void (VarevoRazo::SkinRashStateMachine::*event)()) {
    return [event](VarevoRazo::SkinRashStateMachine& m) { (m.*event)(); };
}
std::map<char, SkinRashRig::Step> rashSteps() {
    using M = VarevoRazo::SkinRashStateMachine;
    return {{'m', rashStep(&M::ointmentMoved)},
            {'r', rashStep(&M::ointmentReleased)},
            {'u', rashStep(&M::rashRubbed)},
            {'a', rashStep(&M::rubbingAborted)}};
}

// Follows one round with a target of 3: two drags reach state 2, a rub with zoomed still unset is
// ignored, and three counted rubs end it.
TEST(SkinRashStateMachine, CountsRubsOnTheZoomedInRashUpToTheTarget) {
    SkinRashRig rig(rashSteps());
    rig.log.counts["rubs"] = 3;
    rig.log.answers["rash"] = true;
    EXPECT_EQ(rig.run("mm"), (Entries{"state 1", "state 2"}));
    EXPECT_EQ(rig.run("u"), Entries{}) << "a rub off the zoomed-in rash counts nothing";
    rig.log.answers["zoomed"] = true;
    EXPECT_EQ(rig.run("uu"), (Entries{"rub 1", "rub 2"}));
    // The last rub is logged before the state change, because the machine reports the count and
    // then leaves the state.
    EXPECT_EQ(rig.run("u"), (Entries{"rub 3", "state 0"}));
}

TEST(SkinRashStateMachine, TransitionTable) {
    // path is run first and its log thrown away, so expected covers events alone.
    struct Row {
        const char* name;
        int target;
        bool onRash;
        std::string path;
        std::string events;
        Entries expected;
    } rows[] = {
        {"idle ignores release and rub", 3, true, "", "ru", {}},
        {"holding, drag off the rash", 3, false, "m", "m", {}},
        {"holding, release", 3, true, "m", "r", {"state 0"}},
        {"a target of 0 ends at the first counted rub", 0, true, "mm", "u", {"rub 1", "state 0"}},
        {"rubbing, abort", 3, true, "mm", "a", {"aborted", "state 0"}},
    };
    // A new rig per row keeps the state and the rub count of one row out of the next.
    for (const Row& row : rows) {
        SkinRashRig rig(rashSteps());
        // Set after the rig has started the machine, which is early enough: idle asks for neither
        // the target nor a contact.
        rig.log.counts["rubs"] = row.target;
        rig.log.answers["rash"] = row.onRash;
        rig.log.answers["zoomed"] = true;
        rig.run(row.path);
        EXPECT_EQ(rig.run(row.events), row.expected) << row.name;
        // Ignored events have to be consumed quietly; an empty log alone would not tell them from
        // rejected ones.
        EXPECT_TRUE(machinetest::takeAlerts().empty()) << row.name;
    }
}

// State 2 takes rubs and aborts but no drag, so the drag reaches unconsumed_event and the machine
// stays where it is.
TEST(SkinRashStateMachine, ADragWhileRubbingRaisesTheStrictAlert) {
    SkinRashRig rig(rashSteps());
    rig.log.counts["rubs"] = 3;
    rig.log.answers["rash"] = true;
    rig.run("mm");
    // Emptied first so that the size check below counts the tested drag alone.
    machinetest::takeAlerts();
    EXPECT_EQ(rig.run("m"), Entries{});
    const auto alerts = machinetest::takeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Error");
    // The text is built from demangled type names, so renaming the machine, event or state type,
    // or moving it to another namespace, breaks this check.
    EXPECT_EQ(
        alerts[0].text,
        "VarevoRazo::SkinRashStateMachineImpl received an unexpected event VarevoRazo::EvDrag while in state "
        "VarevoRazo::RubbingOintment\n");
}

using WoundsRig = Rig<VarevoRazo::WoundsStateMachine, WoundsMock>;
std::map<char, WoundsRig::Step> woundSteps() {
    using M = VarevoRazo::WoundsStateMachine;
    auto step = [](void (M::*event)()) { return WoundsRig::Step([event](M& m) { (m.*event)(); }); };
    // Lower and upper case b are the move and the release of the bandage, while the antiseptic
    // uses m and r.
    return {{'m', step(&M::antisepticMoved)},  {'r', step(&M::antisepticReleased)},
            {'u', step(&M::antisepticRubbed)}, {'a', step(&M::disinfectionAborted)},
            {'b', step(&M::bandageMoved)},     {'B', step(&M::bandageReleased)}};
}

TEST(WoundsStateMachine, TransitionTable) {
    struct Row {
        const char* name;
        bool onWound;
        bool overTray;
        std::string path;
        std::string events;
        Entries expected;
    } rows[] = {
        {"idle ignores both releases", true, false, "", "rB", {}},
        {"antiseptic onto the wound, two rubs of two",
         true,
         false,
         "",
         "mmuu",
         {"state 1", "state 3", "rub 1", "rub 2", "state 0"}},
        {"antiseptic off the wound stays", false, false, "m", "m", {}},
        {"disinfection aborted", true, false, "mm", "a", {"aborted", "state 0"}},
        {"bandage over the tray is removed", false, true, "b", "b", {"bandage removed", "state 0"}},
        {"bandage away from the tray stays", false, false, "b", "b", {}},
        {"bandage released", false, false, "b", "B", {"bandage dropped", "state 0"}},
    };
    for (const Row& row : rows) {
        WoundsRig rig(woundSteps());
        // Two rubs are the target in each row, and zoomed is on throughout, so every 'u' in the
        // table counts.
        rig.log.counts["rubs"] = 2;
        rig.log.answers["wound"] = row.onWound;
        rig.log.answers["zoomed"] = true;
        rig.log.answers["tray"] = row.overTray;
        rig.run(row.path);
        EXPECT_EQ(rig.run(row.events), row.expected) << row.name;
        EXPECT_TRUE(machinetest::takeAlerts().empty()) << row.name;
    }
}

TEST(WoundsDirectStateMachine, EveryDragOverTheWoundAsksForTheCountAndReportsItLessOne) {
    using M = VarevoRazo::WoundsDirectStateMachine;
    using DirectRig = Rig<M, WoundsDirectMock>;
    auto step = [](void (M::*event)()) { return DirectRig::Step([event](M& m) { (m.*event)(); }); };
    DirectRig rig({{'m', step(&M::antisepticMoved)},
                   {'r', step(&M::antisepticReleased)},
                   {'b', step(&M::bandageMoved)},
                   {'B', step(&M::bandageReleased)}});
    rig.log.answers["wound"] = true;
    // The machine keeps no tally of its own: a drag over the wound takes the count given here, 3,
    // and reports 2.
    rig.log.counts["rubs?"] = 3;
    // The first drag just picks the antiseptic up, so no count is asked for although the wound is
    // touched.
    EXPECT_EQ(rig.run("m"), Entries{"state 1"});
    EXPECT_EQ(rig.run("m"), (Entries{"rubs?", "rub 2"}));
    // Plays the controller's part of lowering the count between drags: 1 less one is 0, which ends
    // the state.
    rig.log.counts["rubs?"] = 1;
    EXPECT_EQ(rig.run("m"), (Entries{"rubs?", "rub 0", "state 0"})) << "a count of 1 ends the state at once";
    // Both releases come after the count has ended the holding state, as they would when the
    // finger lifts late.
    EXPECT_EQ(rig.run("rB"), Entries{}) << "releases in idle are ignored";
    rig.log.answers["tray"] = true;
    // The first b leaves idle without asking about the tray; the second asks, and the removal is
    // reported.
    EXPECT_EQ(rig.run("bb"), (Entries{"state 2", "bandage removed", "state 0"}));
}

// A fresh band-aid goes through state 2 and a used one through state 1, each going back to idle on
// contact with its goal or on a drop.
TEST(BruisesStateMachine, TransitionTable) {
    using M = VarevoRazo::BruisesStateMachine;
    using BruisesRig = Rig<M, BruisesMock>;
    auto step = [](void (M::*event)()) { return BruisesRig::Step([event](M& m) { (m.*event)(); }); };
    // Builds a new map per call, because a Rig takes its steps over and each row has a rig of its
    // own.
    auto steps = [&] {
        return std::map<char, BruisesRig::Step>{{'f', step(&M::freshBandAidMoved)},
                                                {'F', step(&M::freshBandAidDropped)},
                                                {'u', step(&M::usedBandAidMoved)},
                                                {'U', step(&M::usedBandAidDropped)}};
    };
    // There is no path here: each row starts from idle, so the report of picking a band-aid up is
    // part of expected.
    struct Row {
        const char* name;
        bool onBruise;
        bool overTray;
        std::string events;
        Entries expected;
    } rows[] = {
        {"idle ignores both drops", false, false, "FU", {}},
        {"fresh band-aid onto the bruise", true, false, "ff", {"state 2", "adhered", "state 0"}},
        {"fresh band-aid dropped", false, false, "ffF", {"state 2", "state 0"}},
        {"used band-aid onto the tray", false, true, "uu", {"state 1", "removed", "state 0"}},
        {"used band-aid dropped", false, false, "uuU", {"state 1", "used dropped", "state 0"}},
    };
    for (const Row& row : rows) {
        BruisesRig rig(steps());
        rig.log.answers["bruise"] = row.onBruise;
        rig.log.answers["tray"] = row.overTray;
        EXPECT_EQ(rig.run(row.events), row.expected) << row.name;
        EXPECT_TRUE(machinetest::takeAlerts().empty()) << row.name;
    }
}

// The rows show the states as 0 for idle, 1 with the x-ray in hand, 2 with the fracture found and
// 3 with the cast in hand.
TEST(FractureStateMachine, TransitionTableAndTheStrictAlertOfADropInIdle) {
    using M = VarevoRazo::FractureStateMachine;
    using FractureRig = Rig<M, FractureMock>;
    auto step = [](void (M::*event)()) { return FractureRig::Step([event](M& m) { (m.*event)(); }); };
    auto steps = [&] {
        return std::map<char, FractureRig::Step>{{'x', step(&M::xrayMoved)},
                                                 {'X', step(&M::xrayDropped)},
                                                 {'k', step(&M::cancelCast)},
                                                 {'c', step(&M::castMoved)},
                                                 {'C', step(&M::castDropped)}};
    };
    struct Row {
        const char* name;
        bool onFracture;
        std::string events;
        Entries expected;
    } rows[] = {
        {"x-ray dropped away from the fracture", false, "xxX", {"state 1", "state 0"}},
        {"x-ray finds the fracture", true, "xx", {"state 1", "xray on fracture", "state 2"}},
        {"cast put on",
         true,
         "xxcc",
         {"state 1", "xray on fracture", "state 2", "state 3", "cast on fracture", "state 0"}},
        {"cast cancelled", true, "xxk", {"state 1", "xray on fracture", "state 2", "state 0"}},
    };
    for (const Row& row : rows) {
        FractureRig rig(steps());
        // One flag sets both answers, so a row with true puts the x-ray and the cast on the
        // fracture alike.
        rig.log.answers["xray"] = row.onFracture;
        rig.log.answers["cast"] = row.onFracture;
        EXPECT_EQ(rig.run(row.events), row.expected) << row.name;
        EXPECT_TRUE(machinetest::takeAlerts().empty()) << row.name;
    }

    // The rest shares one rig, since its steps follow on from each other. The cast answer stays
    // unset, as no cast reaches the fracture here.
    FractureRig rig(steps());
    rig.log.answers["xray"] = true;
    rig.run("xxc");
    // Dropping the cast brings back state 2 rather than idle. The x-ray can then be taken up
    // again, which ends in state 1, with the tray hidden between the two reports.
    EXPECT_EQ(rig.run("Cx"), (Entries{"state 2", "hide tray", "state 1"}))
        << "a dropped cast returns to the fracture";
    // Takes the machine from state 1 to idle, so that the next drop finds no x-ray in hand.
    rig.run("X");
    machinetest::takeAlerts();
    // Idle in this machine does not take a drop, unlike the idle states tested above, which
    // discard it.
    EXPECT_EQ(rig.run("X"), Entries{});
    const auto alerts = machinetest::takeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text,
              "VarevoRazo::FractureStateMachineImpl received an unexpected event VarevoRazo::EvXrayDropped "
              "while in "
              "state VarevoRazo::Idle\n");
}

}  // namespace
