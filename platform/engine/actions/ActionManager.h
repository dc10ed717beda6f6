#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, advanced by Director::step. While a node has actions
// the manager retains it, and it retains each action until the action is done or removed.
// Targets step in the order their first action arrived, actions in the order they were run.
// Removing an action stops it at once, even from inside one of its own callbacks.
// An action run while a step is under way starts with the next step.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    // The state lasts while the target has actions; a new target starts as addAction says.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    // Marks the start of a director step; update() ends it.
    void beginStep();
    void update(float dt);

private:
    struct Entry {
        Action* action;
        bool deferred;
        bool removed;
    };
    struct Element {
        Node* target;
        bool paused;
        std::vector<Entry> entries;
    };

    Element* find(const Node* target) const;
    Entry* findEntry(const Action* action);
    void removeWhere(const Node* target, bool (*condition)(const Action&, int), int tag, bool onlyFirst);
    void stopWhere(Element& element, bool (*condition)(const Action&, int), int tag, bool onlyFirst);
    // Runs work with purging held back until it is done.
    template <typename Work>
    void holdPurge(Work work);
    void stepElement(Element& element, float dt);
    void stopEntry(Entry& entry);
    void purge();

    std::vector<std::unique_ptr<Element>> m_elements;
    bool m_inStep = false;
    bool m_updating = false;
};

}  // namespace engine
