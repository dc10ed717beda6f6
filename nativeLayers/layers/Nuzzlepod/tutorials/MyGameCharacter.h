#pragma once

#include <string>

// The intro tutorial's fixed answers: the tool counts its overlays and help show, and the
// idle animation it plays next. The tutorial asks the real model for everything else.
class MyGameCharacter {
public:
    // -1 for the shirts and outfits the tutorial dresses, 100 for the three vegetables,
    // 0 for any other food or drink, 1 for everything else.
    int getToolCount(const std::string& toolId) const;
    int getToolPrice(const std::string& toolId) const;
    // "idleNorm1" or "idleNorm2", by the parity of the next lrand48().
    std::string getIdleAnimation() const;
};
