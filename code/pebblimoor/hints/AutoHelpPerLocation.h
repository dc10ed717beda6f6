/*
 * Extends the shared table of hint settings with a map flag that is asked for by location.
 */
#pragma once

#include <string>

#include "code/pebblimoor/hints/AutoHelpTable.h"

// Hint settings of particular locations ("AutoHelpPerLocation").
class AutoHelpPerLocation : public AutoHelpTable {
public:
    explicit AutoHelpPerLocation(GameCharacterCallbacks& callbacks);

    bool isAutoMapOnLevelUp(const std::string& location) const;
};
