#pragma once

#include <string>

#include "kzs/view/KZSpriteBase.h"
#include "nodes/CcbNode.h"
#include "nodes/KZPressableNodeT.h"
#include "nodes/LayoutLoaders.h"

// The tester's switch of the debug nodes of one activation name ("PersistActivationString"):
// each touch it takes flips the remembered visibility in cloud user data and tells the
// scene activation + ".DebugActivate" or ".DebugDeactivate".
class KZDebugMenuPressableSprite : public KZPressableNodeT<KZSpriteBase>,
                                   public CcbNode<KZDebugMenuPressableSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZDebugMenuPressableSprite";

    static KZDebugMenuPressableSprite* create();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    void setDebugNodeVisibilityPersist(bool on);
    bool isDebugNodeVisibilityPersisted() const;

private:
    std::string m_activation;
};
