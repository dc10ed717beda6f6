#pragma once

// The process-wide switches of the dress-up nodes. While the limiter is in use and on,
// garments ignore try-on previews, so an item being put on for good is not covered by one.
class DressupHelper {
public:
    static DressupHelper* instance();

    void setUsingDressupNotificationLimiter(bool using_);
    void setDressupNotificationLimiter(bool limited);
    bool isDressupNotificationLimited() const;

private:
    DressupHelper() = default;

    bool m_usingLimiter = false;
    bool m_limited = false;
};
