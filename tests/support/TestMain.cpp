#include <gtest/gtest.h>

#include "tests/support/Resets.h"

namespace {
// Every test starts from the singletons' first state and leaves none of its own behind.
class ResetBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { qftest::ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { qftest::ResetAll(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
    return RUN_ALL_TESTS();
}
