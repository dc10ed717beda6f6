/*
 * Passes the shared help table its own configuration error text.
 */
#include "code/pebblimoor/AutoHelpPerTool.h"

AutoHelpPerTool::AutoHelpPerTool(GameCharacterCallbacks& callbacks)
    : AutoHelpTable(callbacks, "AutoHelpPerTool Configuration Error") {}
