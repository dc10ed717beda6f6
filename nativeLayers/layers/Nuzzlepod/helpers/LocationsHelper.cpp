/*
 * Keeps the room order in m_names and the details of each room in m_info, two lists filled
 * separately by init() and addLocation(). Moves go through changeLocation(), which shifts the
 * current room into two "previous" copies: one for getPreviousLocation() and one,
 * m_transitionPrevious, that the hide and turn-on questions compare with the current room.
 * Clearing the second makes those questions answer no until the next move from a named room. The
 * index of the last listed room entered is static, so it outlives a single helper.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/LocationsHelper.h"

#include <algorithm>

#include "app/bridges/LocalNotificationHandler.h"
#include "kzs/diagnostics/Alert.h"

int LocationsHelper::s_lastLocationIndex = 0;

LocationsHelper::LocationsHelper(int startIndex) : m_currentIndex(startIndex) {}

void LocationsHelper::init(const std::vector<std::string>& names) {
    // Reading the tapped room also clears it at the handler, so a later init(names) does not jump
    // to the same room again.
    init(names, takeTappedNotificationRoom());
}

void LocationsHelper::init(const std::vector<std::string>& names, const std::string& tappedRoom) {
    m_names.insert(m_names.end(), names.begin(), names.end());
    // The order matters: the shared index fills in for a negative start, the range check follows,
    // and a tapped room overrides both. With start -1, a shared index of 6 and four rooms, the
    // index becomes 0; a tapped room at position 2 then makes it 2.
    if (m_currentIndex < 0) m_currentIndex = s_lastLocationIndex;
    // The shared index may come from an edition with more rooms.
    if (m_currentIndex >= getLocationsNum()) m_currentIndex = 0;
    // A room name from outside counts only when it is one of ours.
    const int tapped = indexOf(tappedRoom);
    if (tapped >= 0) m_currentIndex = tapped;
    // Set directly, not through changeLocation(), so the first room has no previous one and the
    // shared index is untouched. With no rooms the current name is empty.
    m_current = getLocationAt(m_currentIndex);
}

// Stores details only; the room becomes part of the navigation through init(). A duplicate name or
// need raises an assertion, and if execution continues the new entry replaces the old one.
bool LocationsHelper::addLocation(const std::string& name, const std::string& need, bool header, bool footer,
                                  bool character, bool gift, bool clothes) {
    if (m_info.count(name)) {
        KZS::qx_assert(__FILE__, __LINE__, "Atempted to add location with already existing location name");
    }
    if (!need.empty() && m_locationOfNeed.count(need)) {
        KZS::qx_assert(__FILE__, __LINE__, "Atempted to add location with already existing need");
    }
    // The flags are stored in the order of the Flag enum, whose values index this array, so the
    // two orders must change together.
    m_info[name] = LocationInfo{need, {header, footer, character, gift, clothes}};
    if (!need.empty()) m_locationOfNeed[need] = name;
    return true;
}

void LocationsHelper::changeLocation(const std::string& location) {
    // Entering the current room again is no move, which keeps both previous rooms as they were.
    if (location == m_current) return;
    m_previous = m_current;
    m_transitionPrevious = m_current;
    m_current = location;
    const int index = indexOf(location);
    // A room outside the list still becomes current, but the index stays, so stepping on continues
    // from the last listed room.
    if (index < 0) return;
    m_currentIndex = index;
    s_lastLocationIndex = index;
}

const std::string& LocationsHelper::getCurrentLocation() const { return m_current; }
const std::string& LocationsHelper::getPreviousLocation() const { return m_previous; }
int LocationsHelper::getCurrentLocationIndex() const { return m_currentIndex; }
// The index is kept. The next changeLocation() then moves from an empty name, so nothing is
// reported as to be hidden or turned on.
void LocationsHelper::clearCurrentLocation() { m_current.clear(); }
// Ends the transition only; getPreviousLocation() still returns the room.
void LocationsHelper::clearPreviousLocation() { m_transitionPrevious.clear(); }

void LocationsHelper::incremepntLocationIndex() {
    if (m_names.empty()) return;
    // Wraps at the end: with four rooms, index 3 gives (3 + 1) % 4 = 0. With a single room the
    // target is the current one and nothing changes.
    changeLocation(getLocationAt((m_currentIndex + 1) % getLocationsNum()));
}

void LocationsHelper::decremepntLocationIndex() {
    if (m_names.empty()) return;
    // The room count is added first because % would give a negative result for -1: with four
    // rooms, index 0 gives (0 + 4 - 1) % 4 = 3.
    changeLocation(getLocationAt((m_currentIndex + getLocationsNum() - 1) % getLocationsNum()));
}

bool LocationsHelper::locationExists(const std::string& name) const { return indexOf(name) >= 0; }

void LocationsHelper::locationExistsAssert(const std::string& name) const {
    if (!locationExists(name))
        KZS::qx_assert(__FILE__, __LINE__, "Atempted to access info of non existing location");
}

std::string LocationsHelper::getNeedOfLocation(const std::string& name) const {
    locationExistsAssert(name);
    const LocationInfo* info = infoOf(name);
    // A listed room that has no details passes the assertion and gives an empty need.
    return info ? info->need : std::string();
}

std::string LocationsHelper::getLocationAt(int index) const {
    return index >= 0 && index < getLocationsNum() ? m_names[index] : std::string();
}

int LocationsHelper::getLocationsNum() const { return static_cast<int>(m_names.size()); }
const std::vector<std::string>& LocationsHelper::getLocations() const { return m_names; }

int LocationsHelper::getLastLocationIndex() { return s_lastLocationIndex; }
void LocationsHelper::setLastLocationIndex(int index) { s_lastLocationIndex = index; }

// An empty name is never found, and a name listed twice gives its first position.
int LocationsHelper::indexOf(const std::string& name) const {
    if (name.empty()) return -1;
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    return found == m_names.end() ? -1 : static_cast<int>(found - m_names.begin());
}

const LocationsHelper::LocationInfo* LocationsHelper::infoOf(const std::string& name) const {
    const auto found = m_info.find(name);
    return found == m_info.end() ? nullptr : &found->second;
}

bool LocationsHelper::shows(const std::string& name, Flag flag) const {
    const LocationInfo* info = infoOf(name);
    return info && info->flags[flag];
}

bool LocationsHelper::shouldShow(Flag flag) const { return shows(m_current, flag); }

bool LocationsHelper::shouldHide(Flag flag) const {
    if (m_transitionPrevious.empty()) return false;
    // A previous room without details counts as having shown the part, so the part is hidden if
    // the current room lacks it. shouldTurnOn() assumes the opposite, so leaving such a room leads
    // to an explicit hide or turn-on for each part.
    const bool previous = infoOf(m_transitionPrevious) ? shows(m_transitionPrevious, flag) : true;
    return previous && !shows(m_current, flag);
}

bool LocationsHelper::shouldTurnOn(Flag flag) const {
    if (m_transitionPrevious.empty()) return false;
    const bool previous = infoOf(m_transitionPrevious) ? shows(m_transitionPrevious, flag) : false;
    return !previous && shows(m_current, flag);
}

bool LocationsHelper::shouldShowHeader() const { return shouldShow(Header); }
bool LocationsHelper::shouldHideHeader() const { return shouldHide(Header); }
bool LocationsHelper::shouldTurnOnHeader() const { return shouldTurnOn(Header); }
bool LocationsHelper::shouldShowFooter() const { return shouldShow(Footer); }
bool LocationsHelper::shouldHideFooter() const { return shouldHide(Footer); }
bool LocationsHelper::shouldTurnOnFooter(bool force) const {
    // Force skips the comparison, so it also works when there is no previous room.
    return force ? shouldShow(Footer) : shouldTurnOn(Footer);
}
bool LocationsHelper::shouldShowCharacter() const { return shouldShow(Character); }
bool LocationsHelper::shouldHideCharacter() const { return shouldHide(Character); }
bool LocationsHelper::shouldTurnOnCharacter() const { return shouldTurnOn(Character); }
bool LocationsHelper::shouldShowGift() const { return shouldShow(Gift); }
bool LocationsHelper::shouldHideGift() const { return shouldHide(Gift); }
bool LocationsHelper::shouldTurnOnGift() const { return shouldTurnOn(Gift); }
bool LocationsHelper::shouldShowClothes() const { return shouldShow(Clothes); }
bool LocationsHelper::shouldHideClothes() const { return shouldHide(Clothes); }
bool LocationsHelper::shouldTurnOnClothes() const { return shouldTurnOn(Clothes); }

// The room a tapped local notification named, read and cleared at the notification handler.
std::string LocationsHelper::takeTappedNotificationRoom() {
    return LocalNotificationHandler::sharedHandler()->getAndClearNotificationSceneName();
}
