#pragma once

#include <string>
#include <vector>

#include "kzs/games/ExternalLayerConfig.h"
#include "kzs/games/IExternalLayer.h"
#include "kzs/games/IExternalLayerCallback.h"

// The framework's mini-game layer as far as this machine has one: an empty node that keeps
// what the game asked of it and reports the events it is told to fire.
class CExternalGameLayer : public IExternalLayer {
public:
    CExternalGameLayer(std::string name, ExternalLayerConfig config);
    ~CExternalGameLayer() override;
    CExternalGameLayer(const CExternalGameLayer&) = delete;
    CExternalGameLayer& operator=(const CExternalGameLayer&) = delete;

    void setCallback(IExternalLayerCallback* callback) override;
    void setParameters(const Parameters& parameters) override;
    engine::Node* getNode() override;
    void pause() override;
    void resume() override;
    void sendEvent(const std::string& name, const Parameters& parameters) override;

    const std::string& name() const { return m_name; }
    const ExternalLayerConfig& config() const { return m_config; }
    const Parameters& parameters() const { return m_parameters; }
    IExternalLayerCallback* callback() const { return m_callback; }
    bool isPaused() const { return m_paused; }
    const std::vector<std::string>& eventsReceived() const { return m_eventsReceived; }

    // Reports the events to the callback as one notification, as the game inside would.
    void fire(const IExternalLayerCallback::Events& events);
    void fire(const std::string& event, const std::string& value = "");

private:
    std::string m_name;
    ExternalLayerConfig m_config;
    Parameters m_parameters;
    IExternalLayerCallback* m_callback = nullptr;
    engine::Node* m_node = nullptr;
    bool m_paused = false;
    std::vector<std::string> m_eventsReceived;
};
