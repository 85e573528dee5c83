// One test that passes, after which the program dies of an access violation
// as it ends: GoogleTest has printed "[  PASSED  ]" by then.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

namespace {

void DieOfAnAccessViolation() {
  RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

}  // namespace

TEST(Entry, PassesAndLeavesADeathForTheEnd) {
  EXPECT_EQ(0, std::atexit(DieOfAnAccessViolation));
}
