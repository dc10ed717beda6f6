/*
 * Keeps one element per target, each with a list of action entries, and steps them by index.
 * Callbacks may add or remove actions at any point, so a removal only marks and stops the entry,
 * and purge later erases the marked ones. The m_updating flag holds purge back while a loop is
 * running, and m_inStep makes new entries wait for the next step. A director step is therefore
 * beginStep, then update, which clears both flags and purges.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"
#include "kzs/diagnostics/Alert.h"

namespace engine {

namespace {
bool anyAction(const Action&, int) { return true; }
bool taggedAction(const Action& action, int tag) { return action.getTag() == tag; }
}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    QX_ASSERT(action && target && !findEntry(action));
    // An action can be in the manager only once at a time, whatever the target; a second add
    // changes nothing.
    if (!action || !target || findEntry(action)) return;
    Element* element = find(target);
    if (!element) {
        // Retained once per element, not per action; purge gives it back when the last entry goes.
        target->retain();
        // Elements live on the heap, so references to them stay valid when m_elements grows during
        // a callback.
        m_elements.push_back(std::make_unique<Element>(Element{target, paused, {}}));
        element = m_elements.back().get();
    }
    action->retain();
    // The entry goes in before the start, so code run by startWithTarget can already find or
    // remove the action.
    element->entries.push_back(Entry{action, m_inStep, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    holdPurge([&] {
        if (Entry* entry = findEntry(action)) stopEntry(*entry);
    });
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    removeWhere(target, anyAction, 0, false);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    removeWhere(target, taggedAction, tag, true);
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    removeWhere(target, taggedAction, tag, false);
}

void ActionManager::removeAllActions() {
    holdPurge([this] {
        // Counted by index, as stopping an action may add an element for a new target.
        for (std::size_t index = 0; index < m_elements.size(); ++index)
            stopWhere(*m_elements[index], anyAction, 0, false);
    });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* element = find(target))
        for (const Entry& entry : element->entries)
            if (!entry.removed && entry.action->getTag() == tag) return entry.action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    return std::count_if(element->entries.begin(), element->entries.end(),
                         [](const Entry& entry) { return !entry.removed; });
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

// A target without actions has no element and counts as not paused.
bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

// Needed before update: without it, an action added by a callback would not be deferred, and the
// index loops would reach it in the same step.
void ActionManager::beginStep() { m_inStep = true; }

void ActionManager::update(float dt) {
    m_updating = true;
    // Elements and entries added meanwhile are deferred, so counting by index is enough.
    for (std::size_t index = 0; index < m_elements.size(); ++index) stepElement(*m_elements[index], dt);
    // Entries that arrived during this step become ready for the next one.
    for (const auto& element : m_elements)
        for (Entry& entry : element->entries) entry.deferred = false;
    m_updating = false;
    m_inStep = false;
    // Must follow the clearing of m_updating, or purge would return at once.
    purge();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    for (const auto& element : m_elements)
        if (element->target == target) return element.get();
    return nullptr;
}

ActionManager::Entry* ActionManager::findEntry(const Action* action) {
    for (const auto& element : m_elements)
        for (Entry& entry : element->entries)
            if (!entry.removed && entry.action == action) return &entry;
    return nullptr;
}

void ActionManager::removeWhere(const Node* target, bool (*condition)(const Action&, int), int tag,
                                bool onlyFirst) {
    if (Element* element = find(target)) holdPurge([&] { stopWhere(*element, condition, tag, onlyFirst); });
}

// Stopping runs the actions' own code, which may add entries: counted by index.
void ActionManager::stopWhere(Element& element, bool (*condition)(const Action&, int), int tag,
                              bool onlyFirst) {
    for (std::size_t index = 0; index < element.entries.size(); ++index) {
        Entry& entry = element.entries[index];
        if (entry.removed || !condition(*entry.action, tag)) continue;
        // The entry reference may dangle after this call, since stop can grow the vector, so it is
        // not used again.
        stopEntry(entry);
        if (onlyFirst) return;
    }
}

template <typename Work>
void ActionManager::holdPurge(Work work) {
    // Calls can nest: when a callback removes an action during update, the flag was already true
    // and stays true, so this purge does nothing and the one at the end of update does the
    // erasing.
    bool wasUpdating = m_updating;
    m_updating = true;
    work();
    m_updating = wasUpdating;
    purge();
}

void ActionManager::stepElement(Element& element, float dt) {
    // The pause is checked before each entry, so an action that pauses its own target keeps the
    // later ones from stepping in this pass.
    for (std::size_t index = 0; index < element.entries.size() && !element.paused; ++index) {
        // A copy, because step may add entries and move the vector's storage.
        Entry entry = element.entries[index];
        if (entry.removed || entry.deferred) continue;
        entry.action->step(dt);
        // Entries may have grown meanwhile: look the entry up again.
        Entry& current = element.entries[index];
        if (!current.removed && current.action->isDone()) stopEntry(current);
    }
}

void ActionManager::stopEntry(Entry& entry) {
    // Marked before stop runs, so a removal of the same action from inside stop no longer finds it
    // and cannot stop it twice.
    entry.removed = true;
    entry.action->stop();
}

void ActionManager::purge() {
    if (m_updating) return;
    // Releasing may destroy an action and run its destructor, so the pointers are collected here
    // and released last, when the lists are in order again.
    std::vector<Ref*> released;
    for (const auto& element : m_elements) {
        auto& entries = element->entries;
        for (const Entry& entry : entries)
            if (entry.removed) released.push_back(entry.action);
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.removed; }),
            entries.end());
    }
    // Stable, to keep the targets' stepping order. Unlike remove_if, a partition also leaves the
    // empty elements intact, so their targets can still be read below.
    auto empty = std::stable_partition(
        m_elements.begin(), m_elements.end(),
        [](const std::unique_ptr<Element>& element) { return !element->entries.empty(); });
    // A target may be inside one of its own calls: it goes with the autorelease pool.
    for (auto element = empty; element != m_elements.end(); ++element) (*element)->target->autorelease();
    m_elements.erase(empty, m_elements.end());
    for (Ref* action : released) action->release();
}

}  // namespace engine
