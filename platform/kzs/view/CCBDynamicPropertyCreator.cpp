/*
 * Funnels four typed overloads into one null check. The value's type then picks the setProperty
 * overload, and with it the type the property is stored under.
 */
#include "kzs/view/CCBDynamicPropertyCreator.h"

#include "kzs/view/CCBDynamicProperties.h"

// T is deduced as exactly bool, int, float or engine::String*, so no implicit conversion can send
// a value to another setProperty overload.
template <typename T>
void CCBDynamicPropertyCreator::store(CCBDynamicProperties* properties, const std::string& name, T value) {
    if (properties) properties->setProperty(name, value);
}

void CCBDynamicPropertyCreator::create(CCBDynamicProperties* properties, const std::string& name,
                                       bool value) {
    store(properties, name, value);
}

void CCBDynamicPropertyCreator::create(CCBDynamicProperties* properties, const std::string& name, int value) {
    store(properties, name, value);
}

void CCBDynamicPropertyCreator::create(CCBDynamicProperties* properties, const std::string& name,
                                       float value) {
    store(properties, name, value);
}

void CCBDynamicPropertyCreator::create(CCBDynamicProperties* properties, const std::string& name,
                                       engine::String* value) {
    store(properties, name, value);
}
