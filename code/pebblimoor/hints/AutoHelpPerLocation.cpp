/*
 * Names the alert title for locations and looks up a location's map flag; a location without an
 * entry asserts, then answers false.
 */
#include "code/pebblimoor/hints/AutoHelpPerLocation.h"

#include "code/pebblimoor/hints/AutoHelp.h"

AutoHelpPerLocation::AutoHelpPerLocation(GameCharacterCallbacks& callbacks)
    : AutoHelpTable(callbacks, "AutoHelpPerLocation Configuration Error") {}

bool AutoHelpPerLocation::isAutoMapOnLevelUp(const std::string& location) const {
    const AutoHelp* autoHelp = findAutoHelp(location);
    return autoHelp && autoHelp->isAutoMapOnLevelUp();
}
