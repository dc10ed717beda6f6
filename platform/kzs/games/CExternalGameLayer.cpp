/*
 * Holds a node and an optional configuration by reference count, remembers the pause state and the
 * names of received events, and passes outgoing events to one callback.
 */
#include "kzs/games/CExternalGameLayer.h"

#include "engine/nodes/Node.h"
#include "qxzorb/QXDictionary.h"

CExternalGameLayer::CExternalGameLayer(std::string name, ExternalLayerConfig config)
    : m_name(std::move(name)), m_config(std::move(config)), m_node(engine::Node::create()) {
    // The layer takes its own reference here, matched by the release in the destructor.
    m_node->retain();
    if (m_config.configuration) m_config.configuration->retain();
}

CExternalGameLayer::~CExternalGameLayer() {
    m_node->release();
    if (m_config.configuration) m_config.configuration->release();
}

// The pointer is not owned, so the callback must outlive its use here or be replaced with null.
void CExternalGameLayer::setCallback(IExternalLayerCallback* callback) { m_callback = callback; }
void CExternalGameLayer::setParameters(const Parameters& parameters) { m_parameters = parameters; }
engine::Node* CExternalGameLayer::getNode() { return m_node; }
void CExternalGameLayer::pause() { m_paused = true; }
void CExternalGameLayer::resume() { m_paused = false; }
// Only the name is kept; the parameters are ignored.
void CExternalGameLayer::sendEvent(const std::string& name, const Parameters&) {
    m_eventsReceived.push_back(name);
}

void CExternalGameLayer::fire(const IExternalLayerCallback::Events& events) {
    // Without a callback the events are dropped, not queued.
    if (m_callback) m_callback->notify(events, this);
}

void CExternalGameLayer::fire(const std::string& event, const std::string& value) { fire({{event, value}}); }
