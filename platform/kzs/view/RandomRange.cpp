/*
 * Draws a whole number between two bounds from lrand48's sequence.
 */
#include "kzs/view/RandomRange.h"

#include <cstdlib>

int getRandomIntInRange(int min, int max) {
    if (max <= min) return min;
    // For 3 to 5 the span is 3, so remainders 0 to 2 give 3 to 5.
    const long span = static_cast<long>(max) - min + 1;
    return static_cast<int>(min + lrand48() % span);
}
