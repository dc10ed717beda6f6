#pragma once

// Points from percentages of the window's width and height (768 x 1024 points on the
// device's design resolution).
float xPercentageToPoint(float percentage);
float yPercentageToPoint(float percentage);
