/*
 * Supplies the shared hint table with its alert title for tools.
 */
#include "code/pebblimoor/hints/AutoHelpPerTool.h"

AutoHelpPerTool::AutoHelpPerTool(GameCharacterCallbacks& callbacks)
    : AutoHelpTable(callbacks, "AutoHelpPerTool Configuration Error") {}
