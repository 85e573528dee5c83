/*
 * Builds the sample save in memory and writes it out. For each character the values are computed
 * from the index alone, then placed as little-endian words at the offsets the save layout gives;
 * the budget follows. No clock or random source takes part, which keeps the bytes repeatable.
 */
#include "tools/sample-save/SampleSave.h"

#include <array>
#include <fstream>
#include <string>

#include "platform/core/WideText.h"
#include "save/ByteOrder.h"
#include "save/SaveLayout.h"

namespace {

constexpr std::uint16_t kSampleBudget = 30000;

struct SampleCharacter {
  int level;
  int attackCount;
  int hitPoints;
  int maxHitPoints;
  int attack;
  int defence;
  int troops;
  int maxTroops;
};

// Levels run through 1 to 99 without repeats (37 and 99 share no factor); the
// other values grow with the level, and some characters are wounded or short
// of troops so the pages show different current and maximum values.
SampleCharacter SampleCharacterAt(int index) {
  SampleCharacter c{};
  // Index 0 gives level 6, index 1 gives 43 and index 2 gives 80.
  c.level = 1 + (index * 37 + 5) % 99;
  c.attackCount = 1 + index % 3;
  c.maxHitPoints = 80 + c.level * 24 + index * 7 % 40;
  // Takes off up to three eighths; every fourth character stays unhurt. Index 1 has a maximum of
  // 1119, loses 139 and keeps 980.
  c.hitPoints = c.maxHitPoints - c.maxHitPoints * (index % 4) / 8;
  c.attack = 10 + c.level * 2 + index % 9;
  c.defence = 8 + c.level + index * 5 % 17;
  // Index 1, at level 43, gets 500 + 50 = 550 troops at most; the next line takes off a tenth,
  // leaving 495.
  c.maxTroops = 100 * (1 + c.level / 10) + 50 * (index % 5);
  c.troops = c.maxTroops - c.maxTroops * (index % 5) / 10;
  return c;
}

int ValueOf(const SampleCharacter& c, StatKey key) {
  switch (key) {
    case StatKey::LV: return c.level;
    case StatKey::ATIME: return c.attackCount;
    case StatKey::HP: return c.hitPoints;
    case StatKey::MAXHP: return c.maxHitPoints;
    case StatKey::AT: return c.attack;
    case StatKey::DF: return c.defence;
    case StatKey::SOLDIER: return c.troops;
    case StatKey::MAXSOLDIER: return c.maxTroops;
  }
  return 0;
}

void PutWord(std::vector<std::uint8_t>& bytes, std::int32_t offset, int value) {
  // The cast keeps the low 16 bits, which the sample's values fit. The budget 30000 is 0x7530,
  // stored as 30 75.
  const std::array<std::uint8_t, 2> word = ToLittleEndian(static_cast<std::uint16_t>(value));
  bytes[offset] = word[0];
  bytes[offset + 1] = word[1];
}

}  // namespace

std::vector<std::uint8_t> MakeSampleSave() {
  std::vector<std::uint8_t> bytes(kSampleSaveSize, 0);
  for (int index = 0; index < kCharacterCount; ++index) {
    const SampleCharacter character = SampleCharacterAt(index);
    for (StatKey key : kStatOrder) {
      PutWord(bytes, StatPosition(key, index), ValueOf(character, key));
    }
  }
  PutWord(bytes, kBudgetOffset, kSampleBudget);
  return bytes;
}

std::filesystem::path SampleSavePath(const std::filesystem::path& folder) {
  // From UTF-8, which a path takes the same way on every system.
  const std::string name = ToUtf8(kFirstSaveSlotName);
  return folder / std::u8string(name.begin(), name.end());
}

bool WriteSampleSave(const std::filesystem::path& folder) {
  const std::vector<std::uint8_t> bytes = MakeSampleSave();
  std::ofstream file(SampleSavePath(folder), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so an error in the last write is known before fail() is asked; a
  // failed open shows there as well.
  file.close();
  return !file.fail();
}
