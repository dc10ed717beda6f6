#pragma once

#include <string>

#include "kzs/NotificationCenter.h"

namespace engine {
class Node;
}

// Subscribes node to name once: a second entry replaces the first subscription instead of
// adding one. The node ends it with NotificationCenter::removeObserver(node).
void subscribeOnce(engine::Node* node, const std::string& name,
                   const KZS::NotificationCenter::Handler& handler);
