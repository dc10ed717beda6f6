#pragma once

namespace Nuzzlepod {

// Hears the tray's states from the tray controller.
class ITrayControllerObserver {
public:
    virtual ~ITrayControllerObserver() = default;
    virtual void onTrayEntering() {}
    virtual void onTrayEntered() {}
    virtual void onTrayExiting() {}
    virtual void onTrayExited() {}
};

}  // namespace Nuzzlepod
