#pragma once

#include <map>
#include <string>

namespace engine {
class Node;
}

class IExternalLayerCallback;

// A mini-game layer made by the framework: the game hands it its callback and parameters,
// shows its node, pauses and resumes it and sends it named events ("playOn").
class IExternalLayer {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual void setCallback(IExternalLayerCallback* callback) = 0;
    virtual void setParameters(const Parameters& parameters) = 0;
    virtual engine::Node* getNode() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void sendEvent(const std::string& name, const Parameters& parameters) = 0;

protected:
    virtual ~IExternalLayer() = default;
};
