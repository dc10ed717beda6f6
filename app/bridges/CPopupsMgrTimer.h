#pragma once

#include "engine/nodes/Node.h"

namespace qxServices {

class PopupsMgr;

// The popup manager's timer target: each selector traces and runs the manager's operation of
// the same name, so a popup call can be scheduled for later.
class CPopupsMgrTimer : public engine::Node {
public:
    explicit CPopupsMgrTimer(PopupsMgr& manager);

    void showPopupDelayed(float dt);
    void showPopupOnSessionStart(float dt);
    void showPopupOnAppStart(float dt);

private:
    PopupsMgr& m_manager;
};

}  // namespace qxServices
