// One test that fails, for the check that a failed test fails its program.
#include <gtest/gtest.h>

TEST(Entry, ReportsThisFailure) {
  EXPECT_EQ(1, 2) << "made to fail";
}
