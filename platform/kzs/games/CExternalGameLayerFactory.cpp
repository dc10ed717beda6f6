/*
 * Builds a new layer on every request, even for a repeated name, and hands out a pointer the
 * factory still owns.
 */
#include "kzs/games/CExternalGameLayerFactory.h"

CExternalGameLayerFactory* CExternalGameLayerFactory::instance() {
    static CExternalGameLayerFactory factory;
    return &factory;
}

IExternalLayer* CExternalGameLayerFactory::get(const std::string& name, const ExternalLayerConfig& config) {
    m_layers.push_back(std::make_unique<CExternalGameLayer>(name, config));
    return m_layers.back().get();
}
