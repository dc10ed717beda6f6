#pragma once

namespace qxServices {

// What the Java side asks of the application delegate: the services reloaded after a
// pause (the status of a new session) and the termination. The delegate implements it.
class ApplicationServicesDelegate {
public:
    virtual ~ApplicationServicesDelegate() = default;
    virtual void reloadServicesIfNeeded(int status) = 0;
    virtual void applicationWillTerminate() = 0;
};

}  // namespace qxServices
