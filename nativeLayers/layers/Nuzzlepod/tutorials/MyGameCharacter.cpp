/*
 * Answers tool counts from id rules tried from the narrowest to the broadest, a flat price, and an
 * idle animation picked at random.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/MyGameCharacter.h"

#include <cstdlib>
#include <initializer_list>

namespace {

bool isOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    for (const char* candidate : ids) {
        if (id == candidate) return true;
    }
    return false;
}

bool containsAny(const std::string& id, std::initializer_list<const char*> parts) {
    for (const char* part : parts) {
        if (id.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

int MyGameCharacter::getToolCount(const std::string& toolId) const {
    if (isOneOf(toolId,
                {"vs1shirt1", "vs1shirt2", "vs1shirt3", "vs1shirt4", "outfit1", "outfit13", "outfit14"})) {
        return -1;
    }
    // Whole ids must be tested before the substrings below: "veg1" gives 100 here, while "veg4"
    // falls through to the "veg" match and gives 0.
    if (isOneOf(toolId, {"veg1", "veg2", "veg3"})) return 100;
    if (containsAny(toolId, {"veg", "meat", "drink", "sweet"})) return 0;
    return 1;
}

int MyGameCharacter::getToolPrice(const std::string&) const { return 100; }

std::string MyGameCharacter::getIdleAnimation() const {
    return (lrand48() % 2) != 0 ? "idleNorm1" : "idleNorm2";
}
