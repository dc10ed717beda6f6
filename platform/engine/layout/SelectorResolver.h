#pragma once

#include <functional>
#include <string>

namespace engine {

class Ref;

// What a menu item calls when pressed, with itself as sender.
using MenuHandler = std::function<void(Ref* sender)>;
// What a control calls for the events it was bound to, with itself and the event.
using ControlHandler = std::function<void(Ref* sender, int controlEvent)>;

// Implemented by a layout's owner (or a document root node) to turn the selector names
// of a layout into handlers. An empty function means the name is not known here.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& selectorName) = 0;
    virtual ControlHandler onResolveControlSelector(Ref* target, const std::string& selectorName) = 0;
};

}  // namespace engine
