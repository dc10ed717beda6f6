/*
 * Keeps a text and an editing flag, and redraws a box and a label whenever the text or the size
 * changes. Once on stage the box registers with its view controller for touches, and a finished
 * tap starts an edit. insertText then appends until endEditing or pressReturn closes it. The flag
 * makes sure each start and each end is posted once, with the text of that moment.
 */
#include "kzs/view/KZEditBox.h"

#include "engine/base/Color4B.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"

KZEditBox* KZEditBox::create() { return engine::createInitialised<KZEditBox>(); }

namespace {
const engine::Color4B kBoxColour{250, 250, 245, 255};
const engine::Color3B kTextColour{40, 30, 70};
constexpr float kFontSize = 28;
constexpr float kMargin = 8;
}  // namespace

bool KZEditBox::init() {
    if (!engine::Node::init()) return false;
    m_box = engine::LayerColor::create(kBoxColour);
    m_label = engine::Label::createWithTTF("", "Arial", kFontSize);
    m_label->setColor(kTextColour);
    m_label->setAnchorPoint(engine::Vec2(0, 0.5f));
    // Order -1 draws the box behind the label, which has the default order 0.
    addChild(m_box, -1);
    addChild(m_label);
    showText();
    return true;
}

void KZEditBox::setContentSize(const engine::Size& size) {
    engine::Node::setContentSize(size);
    showText();
}

void KZEditBox::showText() {
    // Both are null until init has made them, so a size or text set earlier is only stored and
    // init's own call shows it.
    if (!m_box || !m_label) return;
    m_box->setContentSize(getContentSize());
    m_label->setString(m_text);
    m_label->setPosition(kMargin, getContentSize().height / 2);
}

void KZEditBox::setText(const std::string& text) {
    m_text = text;
    showText();
}

const std::string& KZEditBox::getText() const { return m_text; }

void KZEditBox::insertText(const std::string& text) {
    // Text that arrives outside an edit is dropped.
    if (!m_editing) return;
    m_text += text;
    showText();
}

void KZEditBox::beginEditing() {
    if (m_editing) return;
    m_editing = true;
    postEdit(boxName() + ".editingDidBegin");
}

void KZEditBox::endEditing() {
    if (!m_editing) return;
    m_editing = false;
    postEdit(boxName() + ".editingDidEnd");
}

void KZEditBox::pressReturn() {
    if (!m_editing) return;
    // Ending first gives listeners ".editingDidEnd" before ".return".
    endEditing();
    postEdit(boxName() + ".return");
}

bool KZEditBox::isEditing() const { return m_editing; }

void KZEditBox::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    KZObserverNodeHelper::onEnterTransitionDidFinish();
    if (KZViewController* owner = controller()) owner->registerTouchableNode(this);
}

void KZEditBox::onExit() {
    // A box that leaves the stage in mid-edit still announces the end; with the flag left true, a
    // later beginEditing would return at once.
    endEditing();
    if (KZViewController* owner = controller()) owner->unregisterTouchableNode(this);
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
    engine::Node::onExit();
}

// Accepts the touch so that its end can start the edit; a cancelled touch starts nothing.
bool KZEditBox::touchBegan(engine::Touch*, engine::Event*) { return true; }

void KZEditBox::touchMoved(engine::Touch*, engine::Event*) {}

void KZEditBox::touchEnded(engine::Touch*, engine::Event*) { beginEditing(); }

void KZEditBox::touchCancelled(engine::Touch*, engine::Event*) {}

std::string KZEditBox::boxName() const { return getStringProperty("name"); }

void KZEditBox::postEdit(const std::string& name) {
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    data.dictionary->setString(name, "notificationId");
    data.dictionary->setString(m_text, "text");
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, this);
}

KZViewController* KZEditBox::controller() {
    // Found through the parents on each call, so it is null while no KZLayer is above the box.
    KZLayer* root = KZLayer::getRootView(this);
    return root ? root->getViewController() : nullptr;
}
