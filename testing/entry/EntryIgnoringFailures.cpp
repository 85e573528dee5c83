// An entry that returns 0 whatever its tests did: what a broken test entry
// would be, for the check that the run wrapper fails such a program all the same.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  [[maybe_unused]] const int ignored = RUN_ALL_TESTS();
  return 0;
}
