#pragma once

#include "engine/base/Ref.h"

namespace engine {

class AnimationManager;

// A document root's user object: holds the root's AnimationManager and, when the root
// goes, tells the manager, which then has no root and no timelines.
class AnimationManagerLink : public Ref {
public:
    explicit AnimationManagerLink(AnimationManager* manager);
    ~AnimationManagerLink() override;
    AnimationManager* getManager() const;

private:
    AnimationManager* m_manager;
};

}  // namespace engine
