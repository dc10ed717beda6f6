#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kzs/games/CExternalGameLayer.h"

// Makes the framework's mini-game layers by name. It keeps every layer it made, newest
// last, until reset (a new process).
class CExternalGameLayerFactory {
public:
    static CExternalGameLayerFactory* instance();

    IExternalLayer* get(const std::string& name, const ExternalLayerConfig& config);

    const std::vector<std::unique_ptr<CExternalGameLayer>>& layers() const { return m_layers; }
    CExternalGameLayer* lastLayer() const { return m_layers.empty() ? nullptr : m_layers.back().get(); }
    void reset() { m_layers.clear(); }

private:
    CExternalGameLayerFactory() = default;

    std::vector<std::unique_ptr<CExternalGameLayer>> m_layers;
};
