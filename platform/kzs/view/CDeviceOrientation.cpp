/*
 * Defines the process-wide orientation value, which is 0 until something sets it.
 */
#include "kzs/view/CDeviceOrientation.h"

int CDeviceOrientation::ms_val = 0;
