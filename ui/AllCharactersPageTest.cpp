// The all-characters page on the real editor: one stat or all eight written
// for the 50 characters, and the fill of the eight arrays, each checked
// against the whole save.
#include <gtest/gtest.h>

#include <string>

#include "save/SaveLayout.h"
#include "testing/PageTestFixture.h"

namespace {

// A number of its own for each stat's edit, so a button that writes another
// stat, or takes another edit's text, shows.
std::uint16_t TypedNumber(StatKey key) { return static_cast<std::uint16_t>(1000 + static_cast<int>(key)); }

// Makes the same change to the expected bytes as the page should make to the save, so a test can
// compare the whole file and not just the stat.
void PutWordForAllCharacters(Bytes& bytes, StatKey key, std::uint16_t word) {
  for (int index = 0; index < kCharacterCount; ++index) PutWord(bytes, StatPosition(key, index), word);
}

// Opens the all-characters page before each test. The tests type and press as a user would, then
// build the expected save from a copy of save_ and compare it once the editor has closed.
class AllCharactersPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    SwitchTo(Page::AllCharacters);
  }

  void TypeIntoTheEightEdits(const std::wstring& text) const {
    for (const StatComponents& stat : kStatComponents) Type(stat.allCharactersEdit, text);
  }

  void ExpectTheEightEditsHold(const std::wstring& text) const {
    for (const StatComponents& stat : kStatComponents) EXPECT_EQ(TextOf(stat.allCharactersEdit), text) << stat.keyName;
  }
};

// Runs once for each row of the component table, pressing that row's button.
class StatButton : public AllCharactersPage, public testing::WithParamInterface<StatComponents> {};

TEST_P(StatButton, WritesItsOwnEditsNumberIntoItsStatOfAllFiftyCharacters) {
  // All the edits are filled although one button is pressed: with a different number in each, a
  // button reading a neighbour's edit writes the wrong value.
  for (const StatComponents& stat : kStatComponents) {
    Type(stat.allCharactersEdit, std::to_wstring(TypedNumber(stat.key)));
  }
  Press(GetParam().allCharactersButton);
  Bytes expected = save_;
  PutWordForAllCharacters(expected, GetParam().key, TypedNumber(GetParam().key));
  ExpectSaveAfterClosing(expected);
}

INSTANTIATE_TEST_SUITE_P(AllCharactersPage, StatButton, testing::ValuesIn(kStatComponents), StatLabel);

// 500 is 0x01F4, so each word must be F4 followed by 01; a swapped order would show.
TEST_F(AllCharactersPage, TheHitPointsOfAllFiftyTakeTheWordLowByteFirst) {
  Type(L"HP2", L"500");
  Press(L"Button5");
  Bytes expected = save_;
  // The offset is written as a number, not taken from StatPosition, so an error in the layout
  // cannot hide by shifting both sides. Fifty words of two bytes make 100 bytes, the last word
  // starting at 271352.
  for (std::size_t offset = 271254; offset < 271254 + 100; offset += 2) {
    expected[offset] = 0xF4;
    expected[offset + 1] = 0x01;
  }
  ExpectSaveAfterClosing(expected);
}

// Every stat, the last included, from its own edit.
TEST_F(AllCharactersPage, WriteAllWritesEachEditsNumberIntoItsStatOfAllFiftyCharacters) {
  for (const StatComponents& stat : kStatComponents) {
    Type(stat.allCharactersEdit, std::to_wstring(TypedNumber(stat.key)));
  }
  Press(L"Button11");
  Bytes expected = save_;
  for (StatKey key : kStatOrder) PutWordForAllCharacters(expected, key, TypedNumber(key));
  ExpectSaveAfterClosing(expected);
}

// HP2 gets no text, so its click is the one that fails. The level and attack count before it stay
// written, and the 77s in the edits after it must not reach the save.
TEST_F(AllCharactersPage, WriteAllStopsAtTheFirstEditThatIsNoInteger) {
  Type(L"LV2", L"10");
  Type(L"ATIME2", L"3");
  for (const wchar_t* edit : {L"MAXHP2", L"AT2", L"DF2", L"SOLDIER2", L"MAXSOLDIER2"}) Type(edit, L"77");
  Press(L"Button11");
  ExpectErrorBoxQuoting(L"");
  Bytes expected = save_;
  PutWordForAllCharacters(expected, StatKey::LV, 10);
  PutWordForAllCharacters(expected, StatKey::ATIME, 3);
  ExpectSaveAfterClosing(expected);
}

// The texts of the table's eight edits have no part in the fill.
class FillWithZero : public AllCharactersPage, public testing::WithParamInterface<const wchar_t*> {};

// Runs with empty edits and with letters, either of which would raise an error if the fill read
// them.
TEST_P(FillWithZero, ClearsTheEightArraysWhateverTheEditsHold) {
  TypeIntoTheEightEdits(GetParam());
  Type(L"Edit2", L"0");
  Press(L"Button12");
  // The fill must also leave the edits' texts alone, not replace them with the number it wrote.
  ExpectTheEightEditsHold(GetParam());
  Bytes expected = save_;
  for (StatKey key : kStatOrder) PutWordForAllCharacters(expected, key, 0);
  ExpectSaveAfterClosing(expected);
}

INSTANTIATE_TEST_SUITE_P(AllCharactersPage, FillWithZero, testing::Values(L"", L"abc"),
                         [](const testing::TestParamInfo<const wchar_t*>& texts) {
                           // GoogleTest allows only letters, digits and underscores in a test name
                           // and no empty one, so the texts get names of their own.
                           return std::string(*texts.param == L'\0' ? "EmptyEdits" : "EditsHoldingLetters");
                         });

// The edits hold valid numbers, so the error can only come from Edit2. Its text is converted
// before the first write, which is why the save stays unchanged.
TEST_F(AllCharactersPage, FillWithLettersWritesNothing) {
  TypeIntoTheEightEdits(L"5");
  Type(L"Edit2", L"abc");
  Press(L"Button12");
  ExpectErrorBoxQuoting(L"abc");
  ExpectSaveAfterClosing(save_);
}

// The first press fails on the empty HP2. The second must write 8 as usual, showing that a failed
// click leaves neither the page nor the save file unusable.
TEST_F(AllCharactersPage, TheNextClickAfterAnErrorBoxIsHandled) {
  Press(L"Button5");
  ExpectErrorBoxQuoting(L"");
  Type(L"HP2", L"8");
  Press(L"Button5");
  Bytes expected = save_;
  PutWordForAllCharacters(expected, StatKey::HP, 8);
  ExpectSaveAfterClosing(expected);
}

}  // namespace
