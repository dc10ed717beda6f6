#pragma once

#include "nodes/CcbNode.h"
#include "nodes/KZNode.h"
#include "nodes/LayoutLoaders.h"

// A node seen only inside a tutorial scene, or with "IsTutorialNode" false only outside
// one (and then gone from tutorial scenes altogether).
class KZTutorialNode : public KZNode, public CcbNode<KZTutorialNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZTutorialNode";
    static constexpr char kIsTutorialNode[] = "IsTutorialNode";

    static KZTutorialNode* create();
    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library);
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void setVisible(bool visible) override;

private:
    bool isInTutorial() const;

    bool m_tutorialOnly = true;
};
