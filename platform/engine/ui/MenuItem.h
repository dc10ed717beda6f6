#pragma once

#include <functional>

#include "engine/nodes/Node.h"

namespace engine {

// Something a menu can select and activate; activating an enabled item calls its callback
// with the item.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(const Callback& callback = nullptr);
    explicit MenuItem(const Callback& callback = nullptr);

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const;
    virtual void setEnabled(bool enabled);
    bool isEnabled() const;
    void setCallback(const Callback& callback);
    // The item's rectangle in its parent's space.
    Rect rect() const;

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace engine
