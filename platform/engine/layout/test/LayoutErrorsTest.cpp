/*
 * Feeds the layout reader documents and file names it must refuse, and checks that each refusal
 * looks the same from outside: a null result, one alert that starts with the document's name, no
 * outlet on the owner and no animation manager. Small string builders wrap one faulty fragment in
 * an otherwise good document, and failsWith judges the outcome. The diagnostics record is shared
 * and its alerts add up, so tests that refuse several documents clear it between reads. One reader
 * and one owner serve all reads of a test, so anything a failed read leaves behind shows up in the
 * checks.
 */
#include <string>

#include "LayoutTestSupport.h"
#include "engine/layout/LayoutReader.h"
#include "engine/test/EngineTest.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"

using namespace engine;
using namespace engine::layouttest;

namespace {

class LayoutErrorsTest : public engine::testing::EngineTest {
protected:
    // A document whose root is the given node, with the given timelines.
    static std::string document(const std::string& root, const std::string& sequences = "[]") {
        // Both arguments are pasted in as raw JSON and not checked here, so a caller can pass a
        // fragment that parses but is wrong as a layout: document("{}") gives {"root": {},
        // "sequences": []}.
        return "{\"root\": " + root + ", \"sequences\": " + sequences + "}";
    }
    // Splices one property into a good node, so the property is the only possible fault. The node
    // also names a member, which gives the outlet check in failsWith something to catch if binding
    // ran before the fault was found.
    static std::string heroWith(const std::string& property) {
        return document(R"({"class": "Node", "id": "hero", "member": {"name": "_hero"}, "properties": [)" +
                        property + "]}");
    }
    // Keeps the node tree good and puts the fault in the sequences. Tracks find their node by id,
    // so "hero" is the one id they can name here.
    static std::string timeline(const std::string& sequences) {
        return document(R"({"class": "Node", "id": "hero", "member": {"name": "_hero"}})", sequences);
    }

    // The read answers null, with one "Layout Error" alert naming the document and the fault.
    ::testing::AssertionResult failsWith(Node* result, const std::string& documentName,
                                         const std::string& fault) {
        // The read has already run by now, as an argument of the call, so the record holds
        // whatever alerts it raised.
        const auto& alerts = KZS::DiagnosticsRecord::instance().alerts();
        if (result) return ::testing::AssertionFailure() << "a node instead of null";
        if (alerts.size() != 1) return ::testing::AssertionFailure() << alerts.size() << " alerts";
        // Only valid after the count check above, since an empty list has no first alert.
        const auto& alert = alerts[0];
        // The document's name must stand at the very start of the text (position 0), while the
        // fault may stand anywhere after it.
        if (alert.title != "Layout Error" || alert.text.find(documentName) != 0 ||
            alert.text.find(fault) == std::string::npos)
            return ::testing::AssertionFailure() << "alert \"" << alert.title << "\": " << alert.text;
        // The outlets are bare pointers, so an entry from a refused document could outlive the
        // node it points to.
        if (!owner.outlets.empty()) return ::testing::AssertionFailure() << "the owner was given an outlet";
        if (reader.getAnimationManager())
            return ::testing::AssertionFailure() << "an animation manager is left";
        return ::testing::AssertionSuccess();
    }

    // Outlets stay in the owner from one read to the next. Each test gets a new fixture and so
    // starts with none.
    SampleOwner owner;
    // Knows the engine's classes only. The row with the bad nested document depends on this:
    // "SampleLayer" in ccb/Sample.ccbi has to be unknown here. The reader also keeps the managers
    // of its last read, which failsWith looks at.
    LayoutReader reader{NodeLoaderLibrary::createWithEngineLoaders()};
};

// Table of refusals. To add one, write a row whose text has a single fault and whose expected
// fragment belongs to that fault alone, because the check demands exactly one alert.
TEST_F(LayoutErrorsTest, BadDocumentsGiveTheLayoutErrorAlertAndNoNode) {
    struct Case {
        // Printed when the row fails, as the loop below gives no other hint which row it was.
        const char* what;
        std::string text;
        const char* fault;
    };
    // The rows go from JSON syntax through nodes, properties and nested files to timelines. Range
    // rows step just outside what is allowed, such as a keyframe at 1.5 in a timeline of duration
    // 1. For a bad nested document the alert still starts with the outer name, and the nested
    // file's name and place follow it.
    const Case cases[] = {
        {"not JSON", "{\"root\": ", "not readable JSON"},
        {"not an object", "[]", "document: must be an object"},
        {"no root", "{}", "missing \"root\""},
        {"a node without its class", document("{}"), "root: missing \"class\""},
        {"an unknown class", document(R"({"class": "KZMystery"})"), "unknown class \"KZMystery\""},
        {"a misspelt field", document(R"({"class": "Node", "chidlren": []})"), "unknown field \"chidlren\""},
        {"a child without its class", document(R"({"class": "Node", "children": [{"id": "a"}]})"),
         "root.children[0]: missing \"class\""},
        {"a property without a value", heroWith(R"({"name": "tag", "type": "int"})"), "missing \"value\""},
        {"an unknown property type", heroWith(R"({"name": "tag", "type": "vector", "value": 1})"),
         "unknown property type \"vector\""},
        {"text for a float", heroWith(R"({"name": "rotation", "type": "float", "value": "10"})"),
         "must be a number"},
        {"a fraction for an int", heroWith(R"({"name": "tag", "type": "int", "value": 1.5})"),
         "must be a whole number"},
        {"a number for a check", heroWith(R"({"name": "visible", "type": "check", "value": 1})"),
         "must be true or false"},
        {"three numbers for a position",
         heroWith(R"({"name": "position", "type": "position", "value": [1, 2, 3]})"),
         "must be a list of 2 numbers"},
        {"a colour channel over 255",
         heroWith(R"({"name": "color", "type": "color3", "value": [0, 0, 300]})"), "must lie within 0..255"},
        {"a negative size", heroWith(R"({"name": "contentSize", "type": "size", "value": [-1, 5]})"),
         "must not be negative"},
        {"a block without its selector", heroWith(R"({"name": "block", "type": "block", "value": {}})"),
         "missing \"selector\""},
        {"a control block without events",
         heroWith(R"({"name": "ccControl", "type": "blockControl", "value": {"selector": "go"}})"),
         "missing \"events\""},
        {"an outlet for nobody",
         document(R"({"class": "Node", "member": {"name": "_a", "target": "parent"}})"),
         "must be \"owner\" or \"root\""},
        {"an id used twice",
         document(R"({"class": "Node", "id": "a", "children": [{"class": "Node", "id": "a"}]})"),
         "id \"a\" is used twice"},
        {"a nested file that is not there",
         heroWith(R"({"name": "ccbFile", "type": "ccbFile", "value": "ccb/No.ccbi"})"),
         "ccb/No.ccbi: no such layout file"},
        {"a nested file outside the assets",
         heroWith(R"({"name": "ccbFile", "type": "ccbFile", "value": "../CMakeLists.txt"})"),
         "no such layout file"},
        {"a layout holding itself",
         heroWith(R"({"name": "ccbFile", "type": "ccbFile", "value": "ccb/Bad.ccbi"})"), "contains itself"},
        {"a bad nested document",
         heroWith(R"({"name": "ccbFile", "type": "ccbFile", "value": "ccb/Sample.ccbi"})"),
         "ccb/Sample.ccbi: root.class: unknown class \"SampleLayer\""},
        {"a timeline without duration", timeline(R"([{"name": "a"}])"), "missing \"duration\""},
        {"a track on no node",
         timeline(R"([{"name": "a", "duration": 1, "tracks": [{"node": "villain", "property": "position",
                      "keyframes": [{"time": 0, "value": [0, 0]}]}]}])"),
         "no node has the id \"villain\""},
        {"a property no track can show",
         timeline(R"([{"name": "a", "duration": 1, "tracks": [{"node": "hero", "property": "skew",
                      "keyframes": [{"time": 0, "value": 0}]}]}])"),
         "\"skew\" cannot be animated"},
        {"a track without keyframes",
         timeline(R"([{"name": "a", "duration": 1, "tracks": [{"node": "hero", "property": "rotation",
                      "keyframes": []}]}])"),
         "at least one keyframe"},
        {"keyframes out of order",
         timeline(R"([{"name": "a", "duration": 1, "tracks": [{"node": "hero", "property": "rotation",
                      "keyframes": [{"time": 0.5, "value": 0}, {"time": 0.2, "value": 1}]}]}])"),
         "in time order"},
        {"a keyframe after the end",
         timeline(R"([{"name": "a", "duration": 1, "tracks": [{"node": "hero", "property": "rotation",
                      "keyframes": [{"time": 1.5, "value": 0}]}]}])"),
         "must lie within the timeline's duration"},
        {"an opacity keyframe over 255",
         timeline(R"([{"name": "a", "duration": 1, "tracks": [{"node": "hero", "property": "opacity",
                      "keyframes": [{"time": 0, "value": 300}]}]}])"),
         "must lie within 0..255"},
        {"an unknown easing",
         timeline(R"([{"name": "a", "duration": 1, "tracks": [{"node": "hero", "property": "rotation",
                      "keyframes": [{"time": 0, "value": 0, "easing": "wobbly"}]}]}])"),
         "unknown easing \"wobbly\""},
        {"two timelines playing themselves",
         timeline(
             R"([{"name": "a", "duration": 1, "autoPlay": true}, {"name": "b", "duration": 1, "autoPlay": true}])"),
         "only one timeline may play itself"},
        {"a chain to no timeline", timeline(R"([{"name": "a", "duration": 1, "chainedSequence": "b"}])"),
         "no timeline named \"b\""},
        {"a timeline name used twice",
         timeline(R"([{"name": "a", "duration": 1}, {"name": "a", "duration": 2}])"), "\"a\" is used twice"},
        {"a callback without its name",
         timeline(R"([{"name": "a", "duration": 1, "callbacks": [{"time": 0}]}])"), "missing \"name\""},
        {"a sound too loud",
         timeline(R"([{"name": "a", "duration": 1, "sounds": [{"time": 0, "file": "a.mp3", "volume": 2}]}])"),
         "must lie within 0..1"},
        {"a sprite frame track on a plain node",
         timeline(R"([{"name": "a", "duration": 1, "tracks": [{"node": "hero", "property": "spriteFrame",
                      "keyframes": [{"time": 0, "value": "a.png"}]}]}])"),
         "node \"hero\" is no sprite"},
    };
    for (const Case& bad : cases) {
        // Without this the second row would find two alerts and fail on the count.
        KZS::DiagnosticsRecord::instance().clear();
        // Keeps an outlet wrongly bound by one row from being blamed on the rows after it.
        owner.outlets.clear();
        // The name given here matters to the row about a layout holding itself: its ccbFile value
        // is the same "ccb/Bad.ccbi", which is what closes the circle. EXPECT lets the remaining
        // rows run after a failure.
        EXPECT_TRUE(failsWith(reader.readNodeGraphFromText(bad.text, "ccb/Bad.ccbi", &owner), "ccb/Bad.ccbi",
                              bad.fault))
            << bad.what;
    }
}

// This document has nothing wrong in its fields; the fault appears only when the menu is handed a
// plain Node as a child. By then the sibling that asks for the outlet "_first" comes earlier in
// the document, so the test passes only if outlets wait until the whole tree has been made.
TEST_F(LayoutErrorsTest, AFaultFoundWhileMakingTheNodesBindsNoOutlet) {
    // Has to stand before the read and live through it, because the menu refuses its child inside
    // that call.
    KZS::testing::ExpectedAssertions menuRefusesTheNode;
    std::string text = document(R"({"class": "Node", "children": [
        {"class": "Node", "member": {"name": "_first"}},
        {"class": "Menu", "children": [{"class": "Node"}]}]})");

    EXPECT_TRUE(failsWith(reader.readNodeGraphFromText(text, "ccb/Bad.ccbi", &owner), "ccb/Bad.ccbi",
                          "did not take its child of class \"Node\""));
}

// Nodes `depth` levels deep, each the only child of the one above; a fault at the bottom when asked.
std::string chain(int depth, bool faultAtTheBottom = false) {
    std::string text;
    // Opens one wrapper for each level above the last, so depth 3 runs twice and the node added
    // after the loop is the third level. A depth of 1 gives a lone node.
    for (int level = 1; level < depth; ++level) text += R"({"class": "Node", "children": [)";
    text += faultAtTheBottom ? R"({"class": "KZMystery"})" : R"({"class": "Node"})";
    // Must run as often as the opening loop, or the text is no longer JSON and the wrong fault is
    // reported.
    for (int level = 1; level < depth; ++level) text += "]}";
    // Leaves "sequences" out, which the reader accepts: the chain of 512 below has to load without
    // it.
    return "{\"root\": " + text + "}";
}

// Pins the limit from both sides: a chain far beyond it is refused with an alert, and one of
// exactly 512 levels loads.
TEST_F(LayoutErrorsTest, NodesNestedDeeperThanTheLimitAreRefused) {
    // The expected text contains the limit, so a change to the limit has to be made here and in
    // the chain below.
    EXPECT_TRUE(failsWith(reader.readNodeGraphFromText(chain(10000), "ccb/Deep.ccbi", &owner),
                          "ccb/Deep.ccbi", "nodes nested deeper than 512 levels"));
    KZS::DiagnosticsRecord::instance().clear();
    // The root counts as the first level, and the limit itself is still allowed.
    EXPECT_NE(reader.readNodeGraphFromText(chain(512), "ccb/Deep.ccbi", &owner), nullptr);

    // A fault deep down still names its whole place.
    std::string place = "root";
    // Runs twice for a chain of 3 and gives "root.children[0].children[0]", the place of the third
    // node.
    for (int level = 1; level < 3; ++level) place += ".children[0]";
    KZS::DiagnosticsRecord::instance().clear();
    // The place is compared in full together with ".class", so a path that was shortened or lost a
    // level would fail.
    EXPECT_TRUE(failsWith(reader.readNodeGraphFromText(chain(3, true), "ccb/Bad.ccbi", &owner),
                          "ccb/Bad.ccbi", place + ".class: unknown class"));
}

// Takes the route through readNodeGraphFromFile, with names of different kinds: a layout that does
// not exist, an absolute path, a path that climbs out of the assets and a file that is no .ccbi.
// The alert must start with the name exactly as it was asked for.
TEST_F(LayoutErrorsTest, UnreadableFilesGiveTheLayoutErrorAlertAndNoNode) {
    // The list holds character pointers; the loop variable turns each into the std::string that
    // the later calls take.
    for (const std::string name :
         {"ccb/NoSuchLayout.ccbi", "/etc/passwd", "../CMakeLists.txt", "gameData/GameData.plist"}) {
        KZS::DiagnosticsRecord::instance().clear();
        EXPECT_TRUE(failsWith(reader.readNodeGraphFromFile(name, &owner), name, "")) << name;
    }
}

// A failed read must not leave the managers of the earlier good one, or a caller could go on
// playing timelines of a layout it no longer has.
TEST_F(LayoutErrorsTest, AFailedReadForgetsTheTimelinesOfThePreviousOne) {
    // No owner is passed, on purpose for the check below: the node names a member, and an outlet
    // bound by this good read would still be in the owner when failsWith looks for an empty map.
    ASSERT_NE(reader.readNodeGraphFromText(timeline(R"([{"name": "a", "duration": 1}])"), "ccb/Good.ccbi"),
              nullptr);
    // Proves there is something to forget; without a manager here the last check would pass for
    // nothing.
    ASSERT_NE(reader.getAnimationManager(), nullptr);

    EXPECT_TRUE(
        failsWith(reader.readNodeGraphFromText("{", "ccb/Bad.ccbi"), "ccb/Bad.ccbi", "not readable JSON"));
    // failsWith asks only for the single manager, so the whole list is checked as well.
    EXPECT_TRUE(reader.getAnimationManagers().empty());
}

}  // namespace
