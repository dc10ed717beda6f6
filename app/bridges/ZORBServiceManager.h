#pragma once

namespace KZS {

// The publishing SDK's services as a whole.
class ZORBServiceManager {
public:
    // Tells the SDK's application life-cycle manager that the application is ready; true
    // when the Java call was made.
    static bool appIsReady();
};

}  // namespace KZS
