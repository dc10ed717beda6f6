/*
 * Holds one minimum level, filled by build(), and answers whether a given level reaches it.
 */
#pragma once

namespace qxzorb {
class QXDictionary;
}

// The level from which announcements show.
class Announcement {
public:
    Announcement();
    virtual ~Announcement() = default;

    virtual void init();
    virtual bool build(qxzorb::QXDictionary* announcement);

    bool gotRequiredLevel(int level) const;

private:
    int m_requiredLevel;
};
