#pragma once

#include <map>
#include <string>

namespace qxzorb {
class QXDictionary;
}

// What an external game layer is built from: the game's configuration dictionary (may be
// null) and the parameters of the level to play.
struct ExternalLayerConfig {
    qxzorb::QXDictionary* configuration = nullptr;
    std::map<std::string, std::string> parameters;
};
