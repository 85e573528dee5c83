#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Where every value the editor touches lies in the game's save file. Each
// value is one 16-bit word; every offset of the program comes from here.

enum class StatKey { LV, ATIME, HP, MAXHP, AT, DF, SOLDIER, MAXSOLDIER };

inline constexpr int kCharacterCount = 50;
inline constexpr std::int32_t kStatWordBytes = 2;
inline constexpr std::int32_t kBudgetOffset = 1310;

struct StatArray {
  StatKey key;
  std::wstring_view caption;
  std::int32_t baseOffset;  // word of character 0; character i follows 2 * i bytes later
};

// In the order of StatKey.
inline constexpr std::array<StatArray, 8> kStatArrays{{
    {StatKey::LV, L"LEVEL", 272294},
    {StatKey::ATIME, L"攻撃回数", 271150},
    {StatKey::HP, L"HP", 271254},
    {StatKey::MAXHP, L"最大 HP", 271358},
    {StatKey::AT, L"攻撃力", 270942},
    {StatKey::DF, L"防御力", 271046},
    {StatKey::SOLDIER, L"兵力", 270006},
    {StatKey::MAXSOLDIER, L"兵力最大", 270110},
}};

// The order in which every operation on several stats visits them; it decides
// which words are already written when such an operation fails.
inline constexpr std::array<StatKey, 8> kStatOrder{
    StatKey::LV, StatKey::ATIME, StatKey::HP,      StatKey::MAXHP,
    StatKey::AT, StatKey::DF,    StatKey::SOLDIER, StatKey::MAXSOLDIER,
};

static_assert(
    [] {
      for (std::size_t i = 0; i < kStatArrays.size(); ++i) {
        if (kStatArrays[i].key != static_cast<StatKey>(i)) return false;
      }
      return true;
    }(),
    "kStatArrays must be indexed by StatKey");

constexpr const StatArray& StatArrayOf(StatKey key) {
  return kStatArrays[static_cast<std::size_t>(key)];
}

constexpr std::wstring_view StatCaption(StatKey key) { return StatArrayOf(key).caption; }

// characterIndex must be 0 to kCharacterCount - 1.
constexpr std::int32_t StatPosition(StatKey key, int characterIndex) {
  return StatArrayOf(key).baseOffset + kStatWordBytes * characterIndex;
}

// A file this long holds every word the editor reads or writes.
inline constexpr std::int64_t kSaveFileMinimumSize = [] {
  std::int32_t end = kBudgetOffset + kStatWordBytes;
  for (const StatArray& statArray : kStatArrays) {
    end = std::max(end, StatPosition(statArray.key, kCharacterCount - 1) + kStatWordBytes);
  }
  return end;
}();

// The names of the characters by character index.
const std::array<std::wstring_view, kCharacterCount>& Roster();
