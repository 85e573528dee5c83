// Every way the user changes the page, two after another in every order, on
// the real editor: posted clicks at the tabs, and Left, Right, Ctrl+Tab and
// Ctrl+Shift+Tab through the system's input queue. Each pair starts from the
// page just reached by a click on its tab, after whatever the pairs before
// left behind. Every switch must show the page it leads to, keep the focus on
// the tab row and run the change handler, whose traces show: the character
// page's choice and stat edits cleared, the budget read anew from the file on
// entering the other page and nowhere else. A click on the tab of the shown
// page changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "automation/ListChoice.h"
#include "automation/Waiting.h"
#include "save/SaveLayout.h"
#include "testing/PageTestFixture.h"

namespace {

constexpr std::array<Page, 3> kPages{Page::Character, Page::AllCharacters, Page::Other};

std::size_t IndexOf(Page page) { return static_cast<std::size_t>(page); }

struct Switch {
  const char* label;
  std::optional<Page> clickedTab;  // a click at this page's tab, or else the key
  WORD key;
  Modifier modifier;
  std::array<Page, 3> leadsTo;  // from each page, in the tabs' order
};

using P = Page;
constexpr Switch kLeft{"Left", std::nullopt, VK_LEFT, Modifier::None, {P::Character, P::Character, P::AllCharacters}};
constexpr Switch kRight{"Right", std::nullopt, VK_RIGHT, Modifier::None, {P::AllCharacters, P::Other, P::Other}};

const std::vector<Switch>& Switches() {
  static const std::vector<Switch> switches{
      {"a click on the first tab", P::Character, 0, Modifier::None, {P::Character, P::Character, P::Character}},
      {"a click on the second tab", P::AllCharacters, 0, Modifier::None,
       {P::AllCharacters, P::AllCharacters, P::AllCharacters}},
      {"a click on the third tab", P::Other, 0, Modifier::None, {P::Other, P::Other, P::Other}},
      // The arrow keys stop at the ends of the row; Ctrl+Tab goes round.
      kLeft,
      kRight,
      {"Ctrl+Tab", std::nullopt, VK_TAB, Modifier::Control, {P::AllCharacters, P::Other, P::Character}},
      {"Ctrl+Shift+Tab", std::nullopt, VK_TAB, Modifier::ControlShift, {P::Other, P::Character, P::AllCharacters}},
  };
  return switches;
}

// Set before each switch, for the change handler to clear or replace.
constexpr int kChosenCharacter = 0;
constexpr wchar_t kTypedBudget[] = L"typed, not written";

class SwitchingPages : public PageTest {
 protected:
  SwitchingPages() { PutWord(save_, kBudgetOffset, storedBudget_); }

  // The windows looked at after every step, found once.
  void SetUp() override {
    PageTest::SetUp();
    tabs_.emplace(Component(L"tab"));
    list_.emplace(Component(L"LIST"));
    budget_.emplace(Component(L"Edit3"));
    for (Page page : kPages) sheets_.push_back(Component(SheetName(page)));
  }

  const Control& Tabs() const { return *tabs_; }

  // A fault may lie in what the switches before left in the tab row.
  std::string SwitchesBefore() const {
    std::string text;
    const std::size_t shown = std::min<std::size_t>(done_.size(), 4);
    for (std::size_t i = done_.size() - shown; i < done_.size(); ++i) text += (text.empty() ? "" : ", ") + done_[i];
    return text;
  }

  void ExpectPageAfter(const std::string& step, Page page) {
    const bool shown = WaitUntil([&] { return Tabs().ActivePage() == static_cast<int>(page); });
    const std::string before = SwitchesBefore();
    done_.push_back(step);
    ASSERT_TRUE(shown) << step << " left page " << Tabs().ActivePage() << " shown, not "
                       << testing::PrintToString(page) << "; the switches before: " << before;
  }

  void Click(Page tab) {
    Tabs().ClickPageTab(static_cast<int>(tab));
    ExpectPageAfter("a click on the tab of " + testing::PrintToString(tab), tab);
  }

  // A click on its tab, after one on another tab if the page is shown already.
  void ReachByClick(Page page) {
    if (Tabs().ActivePage() == static_cast<int>(page)) {
      ASSERT_NO_FATAL_FAILURE(Click(page == Page::Character ? Page::AllCharacters : Page::Character));
    }
    Click(page);
  }

  void ExpectSwitch(const Switch& way, Page from) {
    const Page to = way.leadsTo[IndexOf(from)];
    ChooseEntry(*list_, kChosenCharacter);
    budget_->SetText(kTypedBudget);
    if (way.clickedTab) {
      Tabs().ClickPageTab(static_cast<int>(*way.clickedTab));
    } else {
      PressKey(way.key, way.modifier);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectPageAfter(way.label + (" from " + testing::PrintToString(from)), to));
    for (Page page : kPages) {
      EXPECT_EQ(sheets_[IndexOf(page)].IsVisible(), page == to) << testing::PrintToString(page);
    }
    EXPECT_EQ(FocusedComponent(), L"tab");
    EXPECT_EQ(list_->SelectedIndex(), -1);
    EXPECT_EQ(list_->Text(), L"");
    EXPECT_EQ(CharacterEditTexts(), StatTexts{});
    EXPECT_EQ(budget_->Text(), to == Page::Other ? std::to_wstring(storedBudget_) : kTypedBudget);
  }

  // Where the key leads shows only in where the next key leads.
  void PressAtTheEndOfTheRow(const Switch& key) {
    PressKey(key.key, key.modifier);
    done_.push_back(key.label + std::string(" at the end of the row"));
  }

  // The click is posted and so is the key after it, which the editor handles
  // after the click: a choice the click had cleared would make Down choose
  // the first entry.
  void ExpectAClickOnTheShownTabChangesNothing(Page shown) const {
    ChooseEntry(*list_, kChosenCharacter);
    budget_->SetText(kTypedBudget);
    Tabs().ClickPageTab(static_cast<int>(shown));
    EXPECT_EQ(PressKeyInField(*list_, VK_DOWN), kChosenCharacter + 1);
    EXPECT_EQ(Tabs().ActivePage(), static_cast<int>(shown));
    EXPECT_EQ(budget_->Text(), kTypedBudget);
    EXPECT_EQ(FocusedComponent(), L"tab");
  }

  // Through the other page's button, so that the next visit shows another number.
  void WriteANewBudget() {
    ++storedBudget_;
    budget_->SetText(std::to_wstring(storedBudget_));
    Press(L"Button13");
  }

  std::uint16_t storedBudget_ = 4660;
  std::vector<std::string> done_;
  std::optional<Control> tabs_;
  std::optional<Control> list_;
  std::optional<Control> budget_;
  std::vector<Control> sheets_;
};

class TwoSwitchesFrom : public SwitchingPages, public testing::WithParamInterface<Page> {};

TEST_P(TwoSwitchesFrom, EachShowsItsPageAndRunsTheChangeHandler) {
  const Page start = GetParam();
  for (const Switch& first : Switches()) {
    const Page middle = first.leadsTo[IndexOf(start)];
    if (middle == start) continue;
    for (const Switch& second : Switches()) {
      const Page end = second.leadsTo[IndexOf(middle)];
      if (end == middle) continue;
      SCOPED_TRACE(std::string(first.label) + ", then " + second.label);
      ASSERT_NO_FATAL_FAILURE(ReachByClick(start));
      ASSERT_NO_FATAL_FAILURE(ExpectSwitch(first, start));
      ASSERT_NO_FATAL_FAILURE(ExpectSwitch(second, middle));
      ExpectAClickOnTheShownTabChangesNothing(end);
      if (end == Page::Other) WriteANewBudget();
    }
  }
  Bytes expected = save_;
  PutWord(expected, kBudgetOffset, storedBudget_);
  ExpectSaveAfterClosing(expected);
}

INSTANTIATE_TEST_SUITE_P(PageSwitch, TwoSwitchesFrom, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<Page>& page) { return testing::PrintToString(page.param); });

// The editor handles keys in the order they were pressed.
TEST_F(SwitchingPages, TheArrowKeysStopAtTheEndsOfTheRow) {
  ASSERT_NO_FATAL_FAILURE(ReachByClick(Page::Character));
  PressAtTheEndOfTheRow(kLeft);
  ASSERT_NO_FATAL_FAILURE(ExpectSwitch(kRight, Page::Character));
  ASSERT_NO_FATAL_FAILURE(ExpectSwitch(kRight, Page::AllCharacters));
  PressAtTheEndOfTheRow(kRight);
  ASSERT_NO_FATAL_FAILURE(ExpectSwitch(kLeft, Page::Other));
  ExpectSaveAfterClosing(save_);
}

}  // namespace
