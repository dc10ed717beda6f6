#pragma once

namespace KZS {

class IZORBInAppDelegate;

// The framework's store wrapper: the SDK's campaigns reach the game's store through its
// delegate.
class ZORBInAppWrapper {
public:
    ZORBInAppWrapper() = default;
    ZORBInAppWrapper(const ZORBInAppWrapper&) = delete;
    ZORBInAppWrapper& operator=(const ZORBInAppWrapper&) = delete;

    void setDelegate(IZORBInAppDelegate* delegate) { m_delegate = delegate; }
    IZORBInAppDelegate* getDelegate() const { return m_delegate; }

private:
    IZORBInAppDelegate* m_delegate = nullptr;
};

}  // namespace KZS
