#pragma once

#include <string>

#include "engine/nodes/Layer.h"
#include "kzs/view/KZTouchableNodeInterface.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

class KZLabelBMFont;

// One choice of a drop-down list: a layer that shows its text in its "text" label and, when
// tapped, tells the lists above it. Owners also use elements as plain data carriers (text
// and id) in a list's ".bind" payload.
class KZDropDownElement : public KZObserverNodeT<engine::Layer>,
                          public KZTouchableNodeInterface,
                          public CcbNode<KZDropDownElement, LayerLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZDropDownElement";

    static KZDropDownElement* create();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    virtual void setText(const std::string& text);
    std::string getText() const;
    virtual void setId(const std::string& id) { m_id = id; }
    const std::string& getId() const { return m_id; }
    virtual void handleElementPressed();

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    // The touch in progress ends without a choice.
    void untouch() { m_cancelled = true; }

private:
    KZLabelBMFont* findTextLabel();
    KZViewController* getController();

    bool m_cancelled = false;
    std::string m_id;
    KZLabelBMFont* m_textLabel = nullptr;
};
