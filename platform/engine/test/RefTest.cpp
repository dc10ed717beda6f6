/*
 * Checks that a dictionary gives its values as text and that draining the autorelease pool ends
 * only the pool's hold.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

using namespace engine;

TEST(EngineDictionary, GivesValuesAsTextAndDrainsWithThePool) {
    AutoreleasePool::instance().drain();
    Dictionary* payload = Dictionary::create();
    // Keeps the payload alive through the second drain, which leaves a count of 1.
    payload->retain();
    payload->setString("BasicMeal", "toolId");
    payload->setObject(Integer::create(7), "count");
    EXPECT_EQ(payload->valueForKey("toolId"), "BasicMeal");
    EXPECT_EQ(payload->valueForKey("count"), "7");
    EXPECT_EQ(payload->valueForKey("absent"), "");
    AutoreleasePool::instance().drain();
    EXPECT_EQ(payload->getReferenceCount(), 1u);
    EXPECT_EQ(payload->count(), 2u);
    payload->release();
}
