#pragma once

#include <string>

#include "kzs/view/KZTouchableNodeInterface.h"

// A touch target that names the tool (or tool category) it stands for; scenes find
// targets by a type test for it.
class KZTouchableToolInterface : public KZTouchableNodeInterface {
public:
    virtual std::string getToolId() = 0;
    virtual bool isCategory() = 0;
    // Drops the touch in progress: it ends without counting as a press.
    virtual void untouch() = 0;

protected:
    ~KZTouchableToolInterface() = default;
};
