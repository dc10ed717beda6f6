#pragma once

#include "nodes/CcbNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/LayoutLoaders.h"

// A check box: each tap it takes toggles it; it starts from "isChecked". A change posts
// "self.checked" and id + ".checked" (or the "unchecked" pair), then id + "ValueChanged".
class KZCheckBoxNode : public KZPressableNode, public CcbNode<KZCheckBoxNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZCheckBoxNode";

    static KZCheckBoxNode* create();
    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library);
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    void initDefaultValue();
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }

    virtual void onChecked(bool silent);
    virtual void onUnchecked(bool silent);
    virtual void handleValueChanged();

private:
    bool m_checked = false;
};
