#include "kzs/view/KZEditBox.h"

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"

KZEditBox* KZEditBox::create() { return engine::createInitialised<KZEditBox>(); }

bool KZEditBox::init() { return engine::Node::init(); }

void KZEditBox::setText(const std::string& text) { m_text = text; }

const std::string& KZEditBox::getText() const { return m_text; }

void KZEditBox::insertText(const std::string& text) {
    if (m_editing) m_text += text;
}

void KZEditBox::beginEditing() {
    if (m_editing) return;
    m_editing = true;
    announce(".editingDidBegin");
}

void KZEditBox::endEditing() {
    if (!m_editing) return;
    m_editing = false;
    announce(".editingDidEnd");
}

bool KZEditBox::isEditing() const { return m_editing; }

void KZEditBox::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    KZObserverNodeHelper::onEnterTransitionDidFinish();
    if (KZViewController* owner = controller()) owner->registerTouchableNode(this);
}

void KZEditBox::onExit() {
    endEditing();
    if (KZViewController* owner = controller()) owner->unregisterTouchableNode(this);
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
    engine::Node::onExit();
}

bool KZEditBox::touchBegan(engine::Touch*, engine::Event*) { return true; }

void KZEditBox::touchMoved(engine::Touch*, engine::Event*) {}

void KZEditBox::touchEnded(engine::Touch*, engine::Event*) { beginEditing(); }

void KZEditBox::touchCancelled(engine::Touch*, engine::Event*) {}

void KZEditBox::announce(const std::string& event) {
    const std::string name = getStringProperty("name") + event;
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    data.dictionary->setString(name, "notificationId");
    data.dictionary->setString(m_text, "text");
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, this);
}

KZViewController* KZEditBox::controller() {
    KZLayer* root = KZLayer::getRootView(this);
    return root ? root->getViewController() : nullptr;
}
