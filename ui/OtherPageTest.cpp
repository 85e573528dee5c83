// The other page and page switching on the real editor: the budget read on
// entering the page and written by its button, and what a switch does to the
// character page, each checked against the whole save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/ListChoice.h"
#include "automation/Waiting.h"
#include "save/SaveLayout.h"
#include "testing/PageTestFixture.h"

namespace {

using OtherPage = PageTest;
using PageSwitch = PageTest;

// One budget word as its two file bytes, low byte first, and the decimal text expected in Edit3.
struct StoredBudget {
  const char* label;
  std::uint8_t low;
  std::uint8_t high;
  const wchar_t* shown;
};

// googletest finds this by argument lookup and prints the label for a failing parameter instead of
// its raw members.
void PrintTo(const StoredBudget& budget, std::ostream* out) { *out << budget.label; }

class EnteringTheOtherPage : public PageTest, public testing::WithParamInterface<StoredBudget> {
 protected:
  // The constructor runs before SetUp, so the budget bytes are already in save_ when SetUp runs.
  EnteringTheOtherPage() {
    save_[kBudgetOffset] = GetParam().low;
    save_[kBudgetOffset + 1] = GetParam().high;
  }
};

TEST_P(EnteringTheOtherPage, ShowsTheStoredBudgetUnsignedAndWritesNothing) {
  SwitchTo(Page::Other);
  EXPECT_EQ(TextOf(L"Edit3"), GetParam().shown);
  ExpectSaveAfterClosing(save_);
}

// The bytes 0x10, 0x27 make 0x2710, which is 10000; swapped bytes would show 4135. 0xFF, 0xFF
// would show as -1 if the word were taken as signed.
INSTANTIATE_TEST_SUITE_P(OtherPage, EnteringTheOtherPage,
                         testing::Values(StoredBudget{"TenThousand", 0x10, 0x27, L"10000"},
                                         StoredBudget{"AllBitsSet", 0xFF, 0xFF, L"65535"}),
                         [](const testing::TestParamInfo<StoredBudget>& budget) { return budget.param.label; });

// The button stores the low 16 bits: 70000 - 65536 = 4464, or 0x1170, so 0x70 comes first in the
// file. The handler leaves Edit3 alone, and a switch rereads it only on entering the other page,
// so 70000 stays until then.
TEST_F(OtherPage, AWrittenBudgetKeepsItsTextUntilTheNextVisitShowsTheStoredWord) {
  SwitchTo(Page::Other);
  Type(L"Edit3", L"70000");
  Press(L"Button13");
  EXPECT_EQ(TextOf(L"Edit3"), L"70000");
  SwitchTo(Page::Character);
  EXPECT_EQ(TextOf(L"Edit3"), L"70000");
  SwitchTo(Page::Other);
  EXPECT_EQ(TextOf(L"Edit3"), L"4464");
  Bytes expected = save_;
  expected[kBudgetOffset] = 0x70;
  expected[kBudgetOffset + 1] = 0x11;
  ExpectSaveAfterClosing(expected);
}

// The text is converted before the seek and the write, so a failed conversion leaves the stored
// word as it was.
TEST_F(OtherPage, AnEmptyBudgetShowsTheErrorBoxAndWritesNothing) {
  SwitchTo(Page::Other);
  Type(L"Edit3", L"");
  Press(L"Button13");
  ExpectErrorBoxQuoting(L"");
  ExpectSaveAfterClosing(save_);
}

// The parameter is the page switched to.
class LeavingTheCharacterPage : public PageTest, public testing::WithParamInterface<Page> {};

TEST_P(LeavingTheCharacterPage, ClearsTheListAndTheStatEditsAndWritesNothing) {
  ChooseCharacter(3);
  Type(L"HP1", L"12");
  Type(L"Edit1", L"7");
  SwitchTo(GetParam());
  const Control list = Component(L"LIST");
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_EQ(list.Text(), L"");
  EXPECT_EQ(CharacterEditTexts(), StatTexts{});
  // Edit1 is not among the edits a switch clears, so its text must outlast the switch.
  EXPECT_EQ(TextOf(L"Edit1"), L"7");
  ExpectSaveAfterClosing(save_);
}

INSTANTIATE_TEST_SUITE_P(PageSwitch, LeavingTheCharacterPage, testing::Values(Page::AllCharacters, Page::Other),
                         [](const testing::TestParamInfo<Page>& page) {
                           return std::string(page.param == Page::Other ? "ToTheOtherPage" : "ToAllCharacters");
                         });

// The list shows no choice after the switches, yet the write must reach entry 7, as the current
// character is kept apart from the list's selection.
TEST_F(PageSwitch, AWriteAfterSwitchingBackGoesIntoTheCharacterChosenBefore) {
  ChooseCharacter(7);
  SwitchTo(Page::Other);
  SwitchTo(Page::Character);
  EXPECT_EQ(Component(L"LIST").SelectedIndex(), -1);
  Type(L"HP1", L"123");
  Press(L"b13");
  Bytes expected = save_;
  PutWord(expected, StatPosition(StatKey::HP, 7), 123);
  ExpectSaveAfterClosing(expected);
}

// The clicks are posted and the key press after them is handled after them,
// so the entry that one Down selects shows whether they cleared the choice.
TEST_F(PageSwitch, AClickOnTheTabOfTheShownPageChangesNothing) {
  ChooseCharacter(3);
  const Control tab = Component(L"tab");
  tab.ClickPageTab(static_cast<int>(Page::Character));
  // From entry 3 one Down gives 4; from a cleared choice it would give 0.
  EXPECT_EQ(PressKeyInField(Component(L"LIST"), VK_DOWN), 4);
  EXPECT_EQ(tab.ActivePage(), static_cast<int>(Page::Character));
  EXPECT_EQ(CharacterEditTexts(), FixtureTexts(4));
  // The same click on another tab does switch.
  tab.ClickPageTab(static_cast<int>(Page::Other));
  // The click is only posted, so the page changes some time after the call returns.
  EXPECT_TRUE(WaitUntil([&] { return tab.ActivePage() == static_cast<int>(Page::Other); }));
  ExpectSaveAfterClosing(save_);
}

TEST_F(PageSwitch, TheTextsOfTheAllCharactersPageSurviveEverySwitch) {
  SwitchTo(Page::AllCharacters);
  std::vector<std::wstring> edits{L"Edit2"};
  for (const StatComponents& stat : kStatComponents) edits.push_back(stat.allCharactersEdit);
  // The number makes each text unique, so texts swapped between edits would show too.
  for (std::size_t i = 0; i < edits.size(); ++i) Type(edits[i], L"abc" + std::to_wstring(i));
  // Starting from the all-characters page, these six switches take each ordered pair of different
  // pages once.
  for (Page page : {Page::Other, Page::Character, Page::AllCharacters, Page::Character, Page::Other,
                    Page::AllCharacters}) {
    SwitchTo(page);
    for (std::size_t i = 0; i < edits.size(); ++i) {
      EXPECT_EQ(TextOf(edits[i]), L"abc" + std::to_wstring(i)) << "after a switch to " << testing::PrintToString(page);
    }
  }
  ExpectSaveAfterClosing(save_);
}

}  // namespace
