#pragma once

#include <string>

#include "engine/base/Ref.h"

class NuzzlepodViewControllerInterface;

namespace KZS {
struct NotificationData;
}

// The in-game message banner: opens on a fired message, closes after its duration or on a
// tap, and a tap asks the scene to move to the message's room.
class InGameNotificationViewComponent : public engine::Ref {
public:
    explicit InGameNotificationViewComponent(NuzzlepodViewControllerInterface& view);
    ~InGameNotificationViewComponent() override;

    void init();
    void notify(const std::string& name);
    void inGameNotificationTrigger(const KZS::NotificationData& data);
    void inGameNotificationTouchAreaPressed();
    void inGameNotificationScheduleFinish(float dt);
    void inGameTriggerPressed();

    bool isOpen() const { return m_open; }
    const std::string& getLocation() const { return m_location; }

private:
    void showText(const std::string& text);

    bool m_open = false;
    std::string m_location;
    NuzzlepodViewControllerInterface& m_view;
};
