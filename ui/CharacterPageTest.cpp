// The character page on the real editor: the load of a chosen character, the
// field writes, write all and fill all, each checked against the whole save.
#include <gtest/gtest.h>

#include <string>

#include "automation/ListChoice.h"
#include "save/SaveLayout.h"
#include "testing/PageTestFixture.h"

namespace {

StatTexts AllTexts(const std::wstring& text) {
  StatTexts texts;
  texts.fill(text);
  return texts;
}

using CharacterPage = PageTest;

class ChoosingAnEntry : public PageTest, public testing::WithParamInterface<int> {};

TEST_P(ChoosingAnEntry, ShowsTheEightWordsOfThatCharacter) {
  const int index = GetParam();
  ChooseCharacter(index);
  EXPECT_EQ(CharacterEditTexts(), FixtureTexts(index));
  EXPECT_EQ(TextOf(L"LIST"), std::wstring(Roster()[static_cast<std::size_t>(index)]));
  ExpectSaveAfterClosing(save_);
}

// The fourth entry, and the last, whose words end the stat arrays.
INSTANTIATE_TEST_SUITE_P(CharacterPage, ChoosingAnEntry, testing::Values(3, 49),
                         [](const testing::TestParamInfo<int>& index) { return "Character" + std::to_string(index.param); });

// Every stat edit holds a number of its own, so a button that writes another
// stat's word, or takes another edit's text, shows.
class FieldWriteButton : public PageTest, public testing::WithParamInterface<StatComponents> {
 protected:
  static std::uint16_t TypedNumber(StatKey key) { return static_cast<std::uint16_t>(111 * (static_cast<int>(key) + 1)); }
};

TEST_P(FieldWriteButton, WritesItsOwnStatOfTheCurrentCharacterFromItsOwnEdit) {
  ChooseCharacter(3);
  for (const StatComponents& stat : kStatComponents) {
    Type(stat.characterEdit, std::to_wstring(TypedNumber(stat.key)));
  }
  Press(GetParam().fieldButton);
  Bytes expected = save_;
  PutWord(expected, StatPosition(GetParam().key, 3), TypedNumber(GetParam().key));
  ExpectSaveAfterClosing(expected);
}

INSTANTIATE_TEST_SUITE_P(CharacterPage, FieldWriteButton, testing::ValuesIn(kStatComponents), StatLabel);

TEST_F(CharacterPage, AFieldWriteStoresTheWordLowByteFirst) {
  ChooseCharacter(3);
  Type(L"HP1", L"4660");
  Press(L"b13");
  Bytes expected = save_;
  expected[271260] = 0x34;
  expected[271261] = 0x12;
  ExpectSaveAfterClosing(expected);
}

struct OutOfRange {
  const char* label;
  const wchar_t* typed;
  std::uint16_t written;
};

void PrintTo(const OutOfRange& number, std::ostream* out) { *out << number.label; }

class OutOfRangeNumber : public PageTest, public testing::WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeNumber, IsWrittenAsItsLow16BitsAndStaysInTheEdit) {
  ChooseCharacter(3);
  Type(L"ATIME1", GetParam().typed);
  Press(L"b12");
  EXPECT_EQ(TextOf(L"ATIME1"), GetParam().typed);
  Bytes expected = save_;
  PutWord(expected, StatPosition(StatKey::ATIME, 3), GetParam().written);
  ExpectSaveAfterClosing(expected);
}

INSTANTIATE_TEST_SUITE_P(CharacterPage, OutOfRangeNumber,
                         testing::Values(OutOfRange{"MinusOne", L"-1", 65535}, OutOfRange{"Just65536", L"65536", 0}),
                         [](const testing::TestParamInfo<OutOfRange>& number) { return number.param.label; });

TEST_F(CharacterPage, BeforeAnyChoiceAFieldWriteGoesToCharacterZero) {
  Type(L"LV1", L"5");
  Press(L"b11");
  Bytes expected = save_;
  PutWord(expected, StatPosition(StatKey::LV, 0), 5);
  ExpectSaveAfterClosing(expected);
}

TEST_F(CharacterPage, WriteAllStopsAtTheFirstEditThatIsNoInteger) {
  ChooseCharacter(3);
  StatTexts typed{L"21", L"", L"23", L"24", L"25", L"26", L"27", L"28"};
  for (std::size_t i = 0; i < kStatComponents.size(); ++i) Type(kStatComponents[i].characterEdit, typed[i]);
  Press(L"Button2");
  ExpectErrorBoxQuoting(L"");
  EXPECT_EQ(CharacterEditTexts(), typed);
  Bytes expected = save_;
  PutWord(expected, StatPosition(StatKey::LV, 3), 21);
  ExpectSaveAfterClosing(expected);
}

struct Fill {
  const char* label;
  const wchar_t* fillText;
  // The stat edit given a text of its own before the fill, and that text.
  const wchar_t* otherEdit;
  const wchar_t* otherText;
  std::uint16_t written;
};

void PrintTo(const Fill& fill, std::ostream* out) { *out << fill.label; }

class FillAll : public PageTest, public testing::WithParamInterface<Fill> {};

// Edit1 alone decides the fill; what the stat edits hold has no part in it.
TEST_P(FillAll, WritesEdit1sNumberIntoTheEightWordsAndShowsThem) {
  ChooseCharacter(3);
  Type(GetParam().otherEdit, GetParam().otherText);
  Type(L"Edit1", GetParam().fillText);
  Press(L"Button3");
  EXPECT_EQ(CharacterEditTexts(), AllTexts(std::to_wstring(GetParam().written)));
  EXPECT_EQ(TextOf(L"Edit1"), GetParam().fillText);
  Bytes expected = save_;
  for (StatKey key : kStatOrder) PutWord(expected, StatPosition(key, 3), GetParam().written);
  ExpectSaveAfterClosing(expected);
}

INSTANTIATE_TEST_SUITE_P(CharacterPage, FillAll,
                         testing::Values(Fill{"SevenOverANonNumber", L"7", L"DF1", L"abc", 7},
                                         Fill{"SevenOverAnEmptyEdit", L"7", L"HP1", L"", 7},
                                         Fill{"MinusOne", L"-1", L"LV1", L"12", 65535}),
                         [](const testing::TestParamInfo<Fill>& fill) { return fill.param.label; });

TEST_F(CharacterPage, FillAllWithEdit1EmptyWritesNothing) {
  ChooseCharacter(3);
  Press(L"Button3");
  ExpectErrorBoxQuoting(L"");
  EXPECT_EQ(CharacterEditTexts(), FixtureTexts(3));
  ExpectSaveAfterClosing(save_);
}

// With no entry selected the page keeps the character it has: character 0
// before any choice, the one chosen before a page switch after it.
struct NoEntrySelected {
  const char* label;
  int chosenBefore;  // -1: none
  int current;
};

void PrintTo(const NoEntrySelected& state, std::ostream* out) { *out << state.label; }

class FillAllWithNoEntrySelected : public PageTest, public testing::WithParamInterface<NoEntrySelected> {};

TEST_P(FillAllWithNoEntrySelected, FillsTheCurrentCharacterAndShowsTheFill) {
  if (GetParam().chosenBefore >= 0) {
    ChooseCharacter(GetParam().chosenBefore);
    SwitchTo(Page::AllCharacters);
    SwitchTo(Page::Character);
  }
  Type(L"Edit1", L"9");
  Press(L"Button3");
  EXPECT_EQ(CharacterEditTexts(), AllTexts(L"9"));
  EXPECT_EQ(Component(L"LIST").SelectedIndex(), -1);
  Bytes expected = save_;
  for (StatKey key : kStatOrder) PutWord(expected, StatPosition(key, GetParam().current), 9);
  ExpectSaveAfterClosing(expected);
}

INSTANTIATE_TEST_SUITE_P(CharacterPage, FillAllWithNoEntrySelected,
                         testing::Values(NoEntrySelected{"BeforeAnyChoice", -1, 0},
                                         NoEntrySelected{"AfterAPageSwitch", 5, 5}),
                         [](const testing::TestParamInfo<NoEntrySelected>& state) { return state.param.label; });

// Text that names no entry leaves the character and what the edits show.
// Right after a choice the list may keep its entry for the first typed
// character, so the text typed first is two characters long.
TEST_F(CharacterPage, TypingTextThatSelectsNoEntryChangesNothing) {
  const Control list = Component(L"LIST");
  ChooseCharacter(3);
  TypeIntoField(list, L"xy");
  ASSERT_EQ(list.SelectedIndex(), -1);
  EXPECT_EQ(CharacterEditTexts(), FixtureTexts(3));
  Type(L"HP1", L"12");
  TypeIntoField(list, L"xyz");
  StatTexts shown = FixtureTexts(3);
  shown[2] = L"12";
  EXPECT_EQ(CharacterEditTexts(), shown);
  Press(L"b13");
  Bytes expected = save_;
  PutWord(expected, StatPosition(StatKey::HP, 3), 12);
  ExpectSaveAfterClosing(expected);
}

}  // namespace
