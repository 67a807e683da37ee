// The test fixtures put to work outside a test. Each is made once in its family's process and lives as long as it.
#pragma once

#include <gtest/gtest.h>

namespace bench {

// Whether a fixture has reported a failure so far.
inline bool fixtureFailed() {
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

// The fixtures are tests whose body is never run.
template <class Fixture>
class Staged : public Fixture {
public:
    void TestBody() override {}
};

} // namespace bench
