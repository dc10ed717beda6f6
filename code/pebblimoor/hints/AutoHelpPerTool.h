#pragma once

#include "code/pebblimoor/hints/AutoHelpTable.h"

// Hint settings of particular tools ("AutoHelpPerTool").
class AutoHelpPerTool : public AutoHelpTable {
public:
    explicit AutoHelpPerTool(GameCharacterCallbacks& callbacks);
};
