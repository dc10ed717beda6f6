#pragma once

// A random whole number from min to max, both included (lrand48, which tests reseed);
// min when max is not above it.
int getRandomIntInRange(int min, int max);
