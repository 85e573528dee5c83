// FullDiskLayout: prints "HOLE_START HOLE_END SAVE_END" for the full-disk
// fixture (FullDiskFixture.sh), from the save layout. Its sparse save has a
// hole where the SOLDIER and MAXSOLDIER arrays lie, whole pages of 4096 bytes
// that hold no other word, so that a write there needs a block the full disk
// does not have, while a write anywhere else lands in data.
#include <algorithm>
#include <cstdio>

#include "save/SaveLayout.h"

namespace {

constexpr std::int32_t kPageBytes = 4096;

bool InHole(StatKey key) { return key == StatKey::SOLDIER || key == StatKey::MAXSOLDIER; }

}  // namespace

int main() {
  std::int32_t first = kSaveFileMinimumSize;
  std::int32_t end = 0;
  for (const StatArray& stat : kStatArrays) {
    if (!InHole(stat.key)) continue;
    first = std::min(first, StatPosition(stat.key, 0));
    end = std::max(end, StatPosition(stat.key, kCharacterCount - 1) + kStatWordBytes);
  }
  const std::int32_t holeStart = first / kPageBytes * kPageBytes;
  const std::int32_t holeEnd = (end + kPageBytes - 1) / kPageBytes * kPageBytes;
  const auto outside = [&](std::int32_t position) { return position + kStatWordBytes <= holeStart || position >= holeEnd; };
  bool alone = outside(kBudgetOffset);
  for (const StatArray& stat : kStatArrays) {
    for (int index = 0; index < kCharacterCount && !InHole(stat.key); ++index) {
      alone = alone && outside(StatPosition(stat.key, index));
    }
  }
  if (!alone || holeEnd >= kSaveFileMinimumSize) {
    std::fputs("FullDiskLayout: the hole's pages hold other words too\n", stderr);
    return 1;
  }
  std::printf("%d %d %lld\n", static_cast<int>(holeStart), static_cast<int>(holeEnd),
              static_cast<long long>(kSaveFileMinimumSize));
  return 0;
}
