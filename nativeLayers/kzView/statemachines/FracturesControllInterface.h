#pragma once

namespace VarevoRazo {

struct FractureState {
    enum Enum { Idle = 0, XrayMoving = 1, FractureFound = 2, CastMoving = 3 };
};

// What the x-ray and cast tools offer the fracture machine.
class FracturesControllInterface {
public:
    virtual void reportState(FractureState::Enum state) = 0;
    virtual bool isXrayOnFracture() = 0;
    virtual bool isCastOnFracture() = 0;
    virtual void reportXrayOnFracture() = 0;
    virtual void reportCastOnFracture() = 0;
    virtual void hideTray() = 0;

protected:
    ~FracturesControllInterface() = default;
};

}  // namespace VarevoRazo
