#pragma once

namespace KZS {
namespace testing {

// While one of these lives, framework assertions are expected and do not fail the test.
// Outside it, the test main fails every test that trips a framework assertion.
class ExpectedAssertions {
public:
    ExpectedAssertions();
    ~ExpectedAssertions();
    ExpectedAssertions(const ExpectedAssertions&) = delete;
    ExpectedAssertions& operator=(const ExpectedAssertions&) = delete;

    static bool active();
};

}  // namespace testing
}  // namespace KZS
