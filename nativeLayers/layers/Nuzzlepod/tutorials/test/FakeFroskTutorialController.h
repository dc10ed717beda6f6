/*
 * Stands in for the tutorial controller when a stage is tested alone. Each operation the stage
 * calls goes through record, which appends one line to calls, so a test can compare the whole
 * course with a list of strings. Nothing is carried out: no node changes and no stage advances.
 * Only isSuspended leaves no line; it answers with the suspended flag, which the test sets.
 */
#pragma once

#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/tutorials/FroskTutorialStageController.h"

// Writes every call a stage makes as one line, "operation arguments...", in order.
class FakeFroskTutorialController : public FroskTutorialStageController {
public:
    // The request is only noted, so a stage that keeps running after it can add the line again.
    void moveToNextStage() override { record("moveToNextStage"); }
    bool isSuspended() const override { return suspended; }

    void tutorialActionSetVisibleOn(std::string stage, std::string node) override {
        record("setVisibleOn", stage, node);
    }
    void tutorialActionSetVisibleOff(std::string stage, std::string node) override {
        record("setVisibleOff", stage, node);
    }
    void tutorialActionScale1(std::string stage, std::string node) override { record("scale1", stage, node); }
    void tutorialActionScale0(std::string stage, std::string node) override { record("scale0", stage, node); }
    // Numbers are written with std::to_string, so a value of 40 ends the line as "40".
    void tutorialActionFadeInOut(std::string stage, std::string node, int value) override {
        record("fadeInOut", stage, node, std::to_string(value));
    }
    void tutorialActionBlock(std::string stage, std::string node) override { record("block", stage, node); }
    void tutorialActionUnblock(std::string stage, std::string node) override {
        record("unblock", stage, node);
    }
    void tutorialActionDimm(std::string stage, std::string node) override { record("dimm", stage, node); }
    void tutorialActionUndimm(std::string stage, std::string node) override { record("undimm", stage, node); }
    void tutorialActionRunAnimation(std::string stage, std::string name, std::string node,
                                    bool allowSuspend) override {
        // When allowSuspend is false the last text is empty but its separator stays, so the line
        // ends in a space after the node, and an expected string must end the same way.
        record("animation", stage, name, node, allowSuspend ? "suspendable" : "");
    }
    void tutorialActionHelpIn(std::string stage) override { record("helpIn", stage); }
    void tutorialActionHelpOut(std::string stage) override { record("helpOut", stage); }
    void tutorialActionSendNotification(std::string stage, std::string name, std::string node) override {
        record("notification", stage, name, node);
    }
    // std::to_string writes a float with six decimals, so a duration of 0.5 appears as "0.500000".
    // The same holds for setXp.
    void tutorialActionSetNeed(std::string stage, std::string name, int value, float duration) override {
        record("setNeed", stage, name, std::to_string(value), std::to_string(duration));
    }
    void tutorialActionSetLevel(std::string stage, int value) override {
        record("setLevel", stage, std::to_string(value));
    }
    void tutorialActionSetXp(std::string stage, int value, float duration) override {
        record("setXp", stage, std::to_string(value), std::to_string(duration));
    }
    // The spelling of the name has to match the base class, or override would not compile. The
    // recorded word is plain "xpInfluence".
    void turotialActionXpInfluence(std::string stage, int value, int size) override {
        record("xpInfluence", stage, std::to_string(value), std::to_string(size));
    }
    void tutorialActionPlaySound(std::string stage, std::string sound) override {
        record("sound", stage, sound);
    }
    void tutorialActionLoadTools(std::string stage) override { record("loadTools", stage); }
    void tutorialActionOpenDressupCategory(std::string stage, std::string category) override {
        record("openDressupCategory", stage, category);
    }
    void tutorialActionSetEnterHouseRoom(std::string stage, std::string room) override {
        record("setEnterHouseRoom", stage, room);
    }
    void stopAnimationIfRunning(const std::string& name) override { record("stop", name); }
    // A stage gets null here and has to cope without a manager; the request itself is still
    // recorded.
    KZCCBAnimationManager* getAnimationManager(const std::string& layerName) override {
        record("manager", layerName);
        return nullptr;
    }

    // May be changed between calls to the stage, which sees the new answer the next time it asks.
    bool suspended = false;
    // Grows for the life of the object; a test that wants only later calls has to clear it itself.
    std::vector<std::string> calls;

private:
    // Takes any number of texts, strings or literals, since each is turned into a std::string
    // before it is joined. With none the line is just the operation, as for moveToNextStage; with
    // an empty one in the middle two spaces stand side by side.
    template <typename... Texts>
    void record(const std::string& operation, const Texts&... texts) {
        std::string line = operation;
        ((line += " " + std::string(texts)), ...);
        calls.push_back(line);
    }
};
