#pragma once

#include <string>

// The framework's content controller: the Java-facing code reads and writes the shared float
// variables through it, posts notifications and rescales the scene around the banner.
class IContentController {
public:
    IContentController() = default;
    virtual ~IContentController() = default;
    IContentController(const IContentController&) = delete;
    IContentController& operator=(const IContentController&) = delete;

    virtual void setInTransition(bool inTransition);
    virtual bool getInTransition();
    virtual void scaleScene();
    virtual void scaleSceneToFullScreen();
    virtual void setVar(const char* name, float value);
    virtual float getFloatVar(const char* name);
    virtual void sendNotification(std::string name);
    virtual void resetReadAlong(bool reset);
    virtual std::string getCurrentScene() const;
    virtual std::string getBookCurrentScene();

private:
    bool m_inTransition = false;
};
