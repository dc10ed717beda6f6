#pragma once

#include "app/bridges/IContentController.h"

// Holds the one content controller of the process.
class CQXActionsInterfaces {
public:
    static IContentController* const ms_pContentController;
};
