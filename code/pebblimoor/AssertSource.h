#pragma once

#include "kzs/diagnostics/Alert.h"

// Raises KZS::qx_assert under the source name the game's diagnostics know this code by (such
// as "code/pebblimoor/needManager"), in place of the compiler's file path.
#define QX_ASSERT_IN(source, condition) \
    ((condition) ? static_cast<void>(0) : KZS::qx_assert(source, __LINE__, #condition))
