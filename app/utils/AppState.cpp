/*
 * Builds the shared state on the first call, once even with several threads.
 */
#include "app/utils/AppState.h"

AppState& AppState::instance() {
    static AppState state;
    return state;
}
