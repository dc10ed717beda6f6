#pragma once

#include <map>
#include <string>
#include <vector>

// The rooms of a pet scene in their navigation order, each with the need it serves and
// what it shows (header, footer, character, gift, clothes), and the current and previous
// room. It decides nothing visible itself: it answers which parts of the scene to hide or
// turn on when moving from the previous room to the current one.
//
// The last room entered in the process is shared by all helpers, so that a new scene can
// start where the last one ended (a negative start index).
class LocationsHelper {
public:
    explicit LocationsHelper(int startIndex);

    // Appends the rooms. A tapped local notification's room, when it is one of them, is
    // the first room; otherwise the room at the start index (the first room when the index
    // lies outside the list).
    void init(const std::vector<std::string>& names);
    // As init, with the room a tapped notification named ("" when none).
    void init(const std::vector<std::string>& names, const std::string& tappedRoom);
    bool addLocation(const std::string& name, const std::string& need, bool header, bool footer,
                     bool character, bool gift, bool clothes);

    void changeLocation(const std::string& location);
    const std::string& getCurrentLocation() const;
    const std::string& getPreviousLocation() const;
    int getCurrentLocationIndex() const;
    void clearCurrentLocation();
    void clearPreviousLocation();
    void incremepntLocationIndex();
    void decremepntLocationIndex();

    bool locationExists(const std::string& name) const;
    void locationExistsAssert(const std::string& name) const;
    std::string getNeedOfLocation(const std::string& name) const;
    std::string getLocationAt(int index) const;
    int getLocationsNum() const;
    const std::vector<std::string>& getLocations() const;

    // Show: the current room's flag. Hide: the previous room showed it and the current one
    // does not. Turn on: the reverse. Both are false right after clearPreviousLocation. A
    // room without info shows nothing.
    bool shouldShowHeader() const;
    bool shouldHideHeader() const;
    bool shouldTurnOnHeader() const;
    bool shouldShowFooter() const;
    bool shouldHideFooter() const;
    // With force, whether the current room shows the footer, whatever came before.
    bool shouldTurnOnFooter(bool force) const;
    bool shouldShowCharacter() const;
    bool shouldHideCharacter() const;
    bool shouldTurnOnCharacter() const;
    bool shouldShowGift() const;
    bool shouldHideGift() const;
    bool shouldTurnOnGift() const;
    bool shouldShowClothes() const;
    bool shouldHideClothes() const;
    bool shouldTurnOnClothes() const;

    static int getLastLocationIndex();
    static void setLastLocationIndex(int index);

private:
    struct LocationInfo {
        std::string need;
        bool flags[5];
    };
    enum Flag { Header, Footer, Character, Gift, Clothes };

    static std::string takeTappedNotificationRoom();
    int indexOf(const std::string& name) const;
    const LocationInfo* infoOf(const std::string& name) const;
    bool shows(const std::string& name, Flag flag) const;
    bool shouldShow(Flag flag) const;
    bool shouldHide(Flag flag) const;
    bool shouldTurnOn(Flag flag) const;

    std::vector<std::string> m_names;
    std::map<std::string, LocationInfo> m_info;
    std::map<std::string, std::string> m_locationOfNeed;
    std::string m_current;
    std::string m_previous;
    std::string m_transitionPrevious;
    int m_currentIndex;

    static int s_lastLocationIndex;
};
