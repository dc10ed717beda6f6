#pragma once

#include <memory>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicPropertyCreator.h"
#include "nodes/KZTouchableNodeT.h"

// A button: a completed touch runs the controller's handler named by "menuHandler" (else
// the one named id + "Pressed"), after "executionDelay" seconds when set, and announces
// the press. Every button under the node that holds "minimalPressInterval" (the button
// itself or its nearest ancestor with it) shares one press lock there, "isRecentlyPressed":
// a press sets it for that many seconds, and while it is set none of them takes a touch.
template <typename B>
class KZPressableNodeT : public KZTouchableNodeT<B> {
public:
    using MenuHandler = CcbObject::MenuHandler;

    // Runs one handler call later, keeping the pressed node and the controller alive
    // until then.
    class HandlerCaller : public engine::Ref {
    public:
        static HandlerCaller* create(engine::Node* node, engine::Ref* target, const MenuHandler& handler) {
            return engine::createAutoreleased<HandlerCaller>(node, target, handler);
        }
        HandlerCaller(engine::Node* node, engine::Ref* target, const MenuHandler& handler)
            : m_node(node), m_target(target), m_handler(handler) {
            m_target->retain();
            m_node->retain();
        }
        ~HandlerCaller() override {
            m_target->release();
            m_node->release();
        }

        void call(float) { m_handler(m_node); }
        // The scheduled call owns the caller: it goes when the call is done or dropped.
        void callLater(float delay) {
            retain();
            std::shared_ptr<HandlerCaller> self(this, [](HandlerCaller* caller) { caller->release(); });
            engine::Director::getInstance()->getScheduler()->schedule([self](float dt) { self->call(dt); },
                                                                      this, 0, 0, delay, false, kCallKey);
        }

    private:
        static constexpr char kCallKey[] = "KZPressableNodeT.HandlerCaller.call";

        engine::Node* m_node;
        engine::Ref* m_target;
        MenuHandler m_handler;
    };

    void onEnterTransitionDidFinish() override {
        KZTouchableNodeT<B>::onEnterTransitionDidFinish();
        resolveHandler();
        findLockNode();
    }

    void onExit() override {
        KZTouchableNodeT<B>::onExit();
        // A lock this button set must not outlive the release it can no longer run.
        if (m_holdsPressLock) setRecentlyPressed(false);
        m_holdsPressLock = false;
        m_lockNode = nullptr;
        this->unscheduleAllCallbacks();
    }

    bool touchBegan(engine::Touch* touch, engine::Event* event) override {
        m_pressWithdrawn = false;
        if (isRecentlyPressed()) return false;
        const bool taken = m_handler ? true : KZTouchableNodeT<B>::touchBegan(touch, event);
        postIfNamed(this->getBeganNotification());
        return taken;
    }

    void touchMoved(engine::Touch*, engine::Event*) override {}

    void touchEnded(engine::Touch*, engine::Event*) override {
        if (isRecentlyPressed()) return;
        // The handler may take the button off the stage; it stays alive to the end of the frame.
        this->retain();
        this->autorelease();
        if (m_minimalPressInterval > 0) lockPresses();
        if (m_handler) {
            if (!m_pressWithdrawn) {
                runHandler();
                this->postNotification(this->getToolId() + "." + NodeKitNames::Pressed, nullptr, nullptr);
                this->postNotification(std::string(NodeKitNames::SelfPrefix) + NodeKitNames::Pressed, this,
                                       nullptr);
            }
        } else if (!m_pressWithdrawn) {
            this->postNotifications(NodeKitNames::Pressed, nullptr, nullptr);
        }
        postIfNamed(this->getEndedNotification());
        m_pressWithdrawn = false;
    }

    void touchCancelled(engine::Touch*, engine::Event*) override {
        m_pressWithdrawn = false;
        setRecentlyPressed(false);
    }

    // The touch in progress ends without a press.
    void untouch() override {
        m_pressWithdrawn = true;
        setRecentlyPressed(false);
    }

    bool isRecentlyPressed() {
        return m_lockNode && lockProperties()->getBoolProperty(NodeKitNames::IsRecentlyPressed);
    }

    void setRecentlyPressed(bool pressed) {
        if (m_lockNode) lockProperties()->setProperty(NodeKitNames::IsRecentlyPressed, pressed);
    }

    void releaseRecentPressed(float) {
        m_holdsPressLock = false;
        setRecentlyPressed(false);
    }

protected:
    // The touch in progress was withdrawn (untouch) and ends without a press.
    bool isPressWithdrawn() const { return m_pressWithdrawn; }

private:
    static constexpr char kReleaseKey[] = "KZPressableNodeT.releaseRecentPressed";

    void resolveHandler() {
        m_handler = MenuHandler();
        KZViewController* controller = this->getController();
        if (!controller) return;
        if (this->hasProperty(NodeKitNames::MenuHandler)) {
            const std::string name = this->getStringProperty(NodeKitNames::MenuHandler);
            m_handler = controller->onResolveMenuItemSelector(controller, name);
            if (!m_handler)
                qxLog(kLogTrace, "QX",
                      "Tool has property %s=%s but no matching handling in code - check for typos or call "
                      "dev team!!!",
                      NodeKitNames::MenuHandler, name.c_str());
        }
        if (!m_handler)
            m_handler = controller->onResolveMenuItemSelector(
                controller, this->getToolId() + NodeKitNames::HandlerSuffix);
    }

    void findLockNode() {
        m_lockNode = KZLayer::getNodeForInheritedProperty(this, NodeKitNames::MinimalPressInterval);
        m_minimalPressInterval = 0;
        if (!m_lockNode) return;
        CCBDynamicProperties* lock = lockProperties();
        m_minimalPressInterval = lock->getFloatProperty(NodeKitNames::MinimalPressInterval);
        if (!lock->hasProperty(NodeKitNames::IsRecentlyPressed))
            CCBDynamicPropertyCreator::create(lock, NodeKitNames::IsRecentlyPressed, false);
    }

    CCBDynamicProperties* lockProperties() { return dynamic_cast<CCBDynamicProperties*>(m_lockNode); }

    void lockPresses() {
        setRecentlyPressed(true);
        m_holdsPressLock = true;
        this->scheduleOnce([this](float dt) { releaseRecentPressed(dt); }, m_minimalPressInterval,
                           kReleaseKey);
    }

    void runHandler() {
        KZViewController* controller = this->getController();
        if (!controller) return;
        HandlerCaller* caller = HandlerCaller::create(this, controller, m_handler);
        if (this->hasProperty(NodeKitNames::ExecutionDelay)) {
            caller->callLater(this->getFloatProperty(NodeKitNames::ExecutionDelay));
        } else {
            caller->call(0);
        }
    }

    void postIfNamed(const std::string& name) {
        if (!name.empty()) this->postNotification(name, nullptr, nullptr);
    }

    bool m_pressWithdrawn = false;
    float m_minimalPressInterval = 0;
    MenuHandler m_handler;
    engine::Node* m_lockNode = nullptr;
    // This button set the shared lock and its release is still to come.
    bool m_holdsPressLock = false;
};
