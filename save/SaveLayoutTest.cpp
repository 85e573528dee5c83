/*
 * Holds the save layout to numbers written out by hand: captions, offsets, the order of the stats,
 * the minimum size and some roster names. They are not computed from the header, so a changed base
 * or word size fails here. One test instead collects the byte positions of all words in sets,
 * where an overlap shows as a missing member.
 */
#include "save/SaveLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct ExpectedArray {
  StatKey key;
  std::wstring_view caption;
  std::int32_t base;
  // Base plus 2 * 49, so a wrong word size shows as well as a wrong base: for LV, 272294 + 98 =
  // 272392.
  std::int32_t wordOfLastCharacter;
};

// The save format as the game writes it.
constexpr ExpectedArray kExpectedArrays[] = {
    {StatKey::LV, L"LEVEL", 272294, 272392},
    {StatKey::ATIME, L"攻撃回数", 271150, 271248},
    {StatKey::HP, L"HP", 271254, 271352},
    {StatKey::MAXHP, L"最大 HP", 271358, 271456},
    {StatKey::AT, L"攻撃力", 270942, 271040},
    {StatKey::DF, L"防御力", 271046, 271144},
    {StatKey::SOLDIER, L"兵力", 270006, 270104},
    {StatKey::MAXSOLDIER, L"兵力最大", 270110, 270208},
};

TEST(SaveLayout, HasTheCaptionAndPositionsOfEveryStatArray) {
  for (const ExpectedArray& expected : kExpectedArrays) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(expected.caption)));
    EXPECT_EQ(StatCaption(expected.key), expected.caption);
    EXPECT_EQ(StatPosition(expected.key, 0), expected.base);
    EXPECT_EQ(StatPosition(expected.key, kCharacterCount - 1), expected.wordOfLastCharacter);
  }
}

TEST(SaveLayout, PositionsOfSingleWords) {
  struct Case {
    StatKey key;
    int characterIndex;
    std::int32_t offset;
  };
  const Case cases[] = {
      {StatKey::SOLDIER, 0, 270006},
      {StatKey::LV, 49, 272392},
      {StatKey::HP, 3, 271260},
      {StatKey::MAXSOLDIER, 1, 270112},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(StatPosition(c.key, c.characterIndex), c.offset);
  }
}

TEST(SaveLayout, StatOrderVisitsTheStatsInTheGamesOrder) {
  const std::array<StatKey, 8> expected{
      StatKey::LV, StatKey::ATIME, StatKey::HP,      StatKey::MAXHP,
      StatKey::AT, StatKey::DF,    StatKey::SOLDIER, StatKey::MAXSOLDIER,
  };
  EXPECT_EQ(kStatOrder, expected);
}

// Each array's 50 words lie back to back, and no word shares a byte with
// another word, the budget word included; the minimum size ends after the
// highest.
TEST(SaveLayout, WordsFillTheirArraysAndNeverOverlap) {
  // Starts with the two bytes of the budget word, so that a stat array reaching into them is
  // noticed too.
  std::set<std::int32_t> usedBytes{kBudgetOffset, kBudgetOffset + 1};
  for (const StatKey key : kStatOrder) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(StatCaption(key))));
    std::set<std::int32_t> arrayBytes;
    for (int index = 0; index < kCharacterCount; ++index) {
      arrayBytes.insert(StatPosition(key, index));
      arrayBytes.insert(StatPosition(key, index) + 1);
    }
    // A set drops duplicates, so 100 members mean that 50 words of 2 bytes share none. Together
    // with the first and last position checked below, 100 different values in a span of 100 leave
    // no gap. The assertion also keeps begin and rbegin off an empty set.
    ASSERT_EQ(arrayBytes.size(), 100u);
    EXPECT_EQ(*arrayBytes.begin(), StatPosition(key, 0));
    EXPECT_EQ(*arrayBytes.rbegin(), StatPosition(key, 0) + 99);
    usedBytes.insert(arrayBytes.begin(), arrayBytes.end());
  }
  // 802 bytes in all. Two arrays that overlap would give fewer, although each passed on its own.
  EXPECT_EQ(usedBytes.size(), 8u * 100u + 2u);
  // The highest byte in use is 272393, the high byte of the last LV word; the size is one more.
  EXPECT_EQ(*usedBytes.rbegin() + 1, kSaveFileMinimumSize);
  EXPECT_EQ(kSaveFileMinimumSize, 272394);
}

TEST(SaveLayout, RosterNamesTheFiftyCharactersInIndexOrder) {
  const auto& roster = Roster();
  ASSERT_EQ(roster.size(), 50u);
  EXPECT_EQ(roster[0], L"トルガ");
  EXPECT_EQ(roster[14], L"竹之丞");
  EXPECT_EQ(roster[25], L"月影将軍");
  EXPECT_EQ(roster[41], L"ベルタ姉妹");
  EXPECT_EQ(roster[49], L"マルタ");
  // A name entered twice would make the set smaller than the roster.
  const std::set<std::wstring_view> distinct(roster.begin(), roster.end());
  EXPECT_EQ(distinct.size(), roster.size());
  EXPECT_EQ(distinct.count(L""), 0u);
}

}  // namespace
