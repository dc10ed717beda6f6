/*
 * Counts the living ExpectedAssertions objects, so with nested scopes assertions stay expected
 * until the outermost one ends.
 */
#include "kzs/testing/ExpectedAssertions.h"

namespace KZS {
namespace testing {

namespace {
int depth = 0;
}

ExpectedAssertions::ExpectedAssertions() { ++depth; }

ExpectedAssertions::~ExpectedAssertions() { --depth; }

bool ExpectedAssertions::active() { return depth > 0; }

}  // namespace testing
}  // namespace KZS
