#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZObserverNodeHelper.h"
#include "kzs/view/KZTouchableNodeInterface.h"

// A text-entry box of a layout. A tap starts editing (the device shows its keyboard);
// typed text arrives through insertText. The box announces its edits under its "name"
// property: name + ".editingDidBegin", name + ".editingDidEnd" and, when the keyboard's return
// key ends the edit, name + ".return", each with the payload {"notificationId", "text"}. It
// draws as a pale box with its text in it.
namespace engine {
class Label;
class LayerColor;
}  // namespace engine

class KZEditBox : public engine::Node,
                  public CCBDynamicProperties,
                  public KZObserverNodeHelper,
                  public KZTouchableNodeInterface {
public:
    static KZEditBox* create();
    bool init() override;

    void setText(const std::string& text);
    // The box fills its size; its text shows from the left, in the middle.
    void setContentSize(const engine::Size& size) override;
    const std::string& getText() const;
    // The text the keyboard typed, while editing.
    void insertText(const std::string& text);
    void beginEditing();
    void endEditing();
    // The keyboard's return key: the edit ends and the box says it was returned.
    void pressReturn();
    bool isEditing() const;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    std::string boxName() const;
    void postEdit(const std::string& name);
    void showText();
    KZViewController* controller();

    std::string m_text;
    bool m_editing = false;
    engine::LayerColor* m_box = nullptr;  // children: they live as long as the box
    engine::Label* m_label = nullptr;
};
