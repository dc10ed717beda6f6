#pragma once

#include "engine/base/Ref.h"

// Relays the layout files' "CCBNotification", posted on the engine's own centre, to the
// framework's centre under the name its payload carries in "notificationId", with the
// payload unchanged. One instance for the process; asking for it registers it, once.
class CcbNotificationObserver : public engine::Ref {
public:
    static CcbNotificationObserver* instance();

    // A payload that is not a dictionary, or names no notification, is logged and dropped.
    void onCcbNotification(engine::Ref* object);

private:
    CcbNotificationObserver();
    ~CcbNotificationObserver() override;

    static CcbNotificationObserver* s_instance;
};
