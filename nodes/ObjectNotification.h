#pragma once

#include <string>

namespace engine {
class Ref;
}

// Posts name, without sender, with {"notificationId": name, "object": object}: how the
// widgets hand a node to the screen.
void postObjectNotification(const std::string& name, engine::Ref* object);
