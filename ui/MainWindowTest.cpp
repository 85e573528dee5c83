// The main window as it comes up over a valid save, and the keyboard on it:
// title, place, first page, empty fields, the list, the notes, the focus,
// each page's tab order, keys that must press nothing, closing, minimising.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/EditorDriver.h"
#include "automation/Waiting.h"
#include "platform/system/ScopedHandles.h"
#include "platform/window/Dpi.h"
#include "save/SaveLayout.h"
#include "testing/FileChecks.h"
#include "testing/GameInstallation.h"

namespace {

using Names = std::vector<std::wstring>;

constexpr wchar_t kWarningNote[] =
    L"各数値は、「６５５３５」までにして下さい\r\n。\r\nそれ以上の数値を入れるとバグる可能\r\n性があります。";

// The window's outer size at 96 dots per inch.
constexpr int kWindowWidth = 365;
constexpr int kWindowHeight = 447;

struct Page {
  const char* label;
  int index;
  const wchar_t* sheet;
  Names tabOrder;  // from the page control on, as Tab visits them
  Names edits;
};

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages{
      {"Character", 0, L"toruga",
       {L"LV1", L"HP1", L"MAXHP1", L"AT1", L"DF1", L"ATIME1", L"SOLDIER1", L"MAXSOLDIER1", L"b11", L"b12", L"b13",
        L"b14", L"b15", L"b16", L"b17", L"b18", L"LIST", L"Memo1", L"Button2", L"Edit1", L"Button3"},
       {L"LV1", L"ATIME1", L"HP1", L"MAXHP1", L"AT1", L"DF1", L"SOLDIER1", L"MAXSOLDIER1", L"Edit1"}},
      {"AllCharacters", 1, L"TabSheet1",
       {L"LV2", L"ATIME2", L"HP2", L"MAXHP2", L"AT2", L"DF2", L"MAXSOLDIER2", L"Memo2", L"Memo3", L"SOLDIER2",
        L"Button1", L"Button4", L"Button5", L"Button6", L"Button7", L"Button8", L"Button9", L"Button10",
        L"Button11", L"Button12", L"Edit2"},
       {L"LV2", L"ATIME2", L"HP2", L"MAXHP2", L"AT2", L"DF2", L"SOLDIER2", L"MAXSOLDIER2", L"Edit2"}},
      {"Other", 2, L"TabSheet2", {L"Edit3", L"Button13", L"Memo4"}, {L"Edit3"}},
  };
  return pages;
}

void PrintTo(const Page& page, std::ostream* out) { *out << page.label; }

std::string PageLabel(const testing::TestParamInfo<Page>& page) { return page.param.label; }

std::string KeyLabel(const testing::TestParamInfo<WORD>& key) { return key.param == VK_RETURN ? "Enter" : "Escape"; }

bool Contains(const Names& names, const std::wstring& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The editor started over the game's registered folder with its save chosen
// in the dialog, up to the moment its window is on the screen.
class MainWindow : public testing::Test {
 protected:
  MainWindow() {
    game_.RegisterFolder();
    editor_.emplace();
    editor_->WaitForFileDialog().ChooseFile(GameInstallation::kSaveName);
    window_.emplace(editor_->WaitForMainWindow());
  }

  const EditorDriver& editor() const { return *editor_; }
  const Control& window() const { return *window_; }

  // The user closes the window: the program ends at once, the save as it was.
  void CloseAndExpectTheSaveUnchanged() const {
    window().SystemCommand(SC_CLOSE);
    EXPECT_EQ(editor().WaitForExit(), 0u);
    EXPECT_TRUE(FileHolds(game_.SavePath(), game_.SaveBytes()));
  }

  GameInstallation game_;
  std::optional<EditorDriver> editor_;
  std::optional<Control> window_;
};

TEST_F(MainWindow, IsTitledWithTheEditorsNameAndTheTaskbarWithTheProgramsName) {
  EXPECT_EQ(window().Text(), L"雷鳴城トルガセーブデータ改造  Ver 1.01");
  EXPECT_EQ(editor().ApplicationWindow().Text(), L"Torugaedit");
}

TEST_F(MainWindow, IsCentredOnTheScreen) {
  const int left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - kWindowWidth) / 2);
  const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - kWindowHeight) / 2);
  const RECT frame = window().Frame();
  EXPECT_EQ(frame.left, left);
  EXPECT_EQ(frame.top, top);
  EXPECT_EQ(frame.right - frame.left, kWindowWidth);
  EXPECT_EQ(frame.bottom - frame.top, kWindowHeight);
}

TEST_F(MainWindow, ShowsTheCharacterPageFirst) {
  const Control tab = editor().Component(L"tab");
  EXPECT_EQ(tab.PageCaptions(), (Names{L"キャラクター別", L"全キャラクター", L"その他"}));
  EXPECT_EQ(tab.ActivePage(), 0);
  for (const Page& page : Pages()) {
    EXPECT_EQ(editor().Component(page.sheet).IsVisible(), page.index == 0) << page.label;
  }
}

TEST_F(MainWindow, EveryEditIsEmpty) {
  for (const Page& page : Pages()) {
    for (const std::wstring& name : page.edits) {
      EXPECT_EQ(editor().Component(name).Text(), L"") << testing::PrintToString(name);
    }
  }
}

TEST_F(MainWindow, TheListHoldsTheRosterWithNothingChosen) {
  const Control list = editor().Component(L"LIST");
  const Names roster(Roster().begin(), Roster().end());
  EXPECT_EQ(list.Items(), roster);
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_EQ(list.Text(), L"");
}

TEST_F(MainWindow, TheNotesShowTheirStoredLines) {
  const struct {
    const wchar_t* note;
    const wchar_t* text;
  } notes[] = {
      {L"Memo1", kWarningNote},
      {L"Memo2", L"全キャラクターを書き換えます"},
      {L"Memo3", kWarningNote},
      {L"Memo4", kWarningNote},
  };
  for (const auto& note : notes) {
    EXPECT_EQ(editor().Component(note.note).Text(), note.text) << testing::PrintToString(note.note);
  }
}

std::optional<int> IntegerProperty(const FormObject& object, std::wstring_view name) {
  const FormProperty* property = FindProperty(object, name);
  if (property == nullptr) return std::nullopt;
  return property->value.integer;
}

// The tests find components through the control IDs of the table read from
// the program file's form. Each component with a place in the form must be
// the window its parent holds under that ID, at that place; a page fills its
// page control instead; the file dialog has no window.
void ExpectEachChildAtItsControlId(const FormComponents& components, const FormObject& parent, HWND parentWindow) {
  const int dpi = GetDeviceCaps(ScopedGetDC(nullptr), LOGPIXELSY);
  for (const FormObject& child : parent.children) {
    SCOPED_TRACE(testing::PrintToString(child.name));
    HWND window = GetDlgItem(parentWindow, components.ids.at(child.name));
    const std::optional<int> left = IntegerProperty(child, L"Left");
    if (left) {
      ASSERT_NE(window, nullptr);
      RECT frame;
      GetWindowRect(window, &frame);
      MapWindowPoints(HWND_DESKTOP, parentWindow, reinterpret_cast<POINT*>(&frame), 2);
      EXPECT_EQ(frame.left, ScaleToDpi(*left, dpi));
      EXPECT_EQ(frame.top, ScaleToDpi(IntegerProperty(child, L"Top").value_or(0), dpi));
    } else if (parent.className == L"TPageControl") {
      ASSERT_NE(window, nullptr);
    } else {
      EXPECT_EQ(window, nullptr);
      continue;
    }
    ExpectEachChildAtItsControlId(components, child, window);
  }
}

TEST_F(MainWindow, EachComponentIsTheWindowOfItsControlId) {
  const FormComponents& components = editor().Components();
  ExpectEachChildAtItsControlId(components, components.form, window().Handle());
}

TEST_F(MainWindow, TheFocusIsOnThePageControl) {
  EXPECT_TRUE(editor().FocusComesTo(L"tab")) << "focus on " << testing::PrintToString(editor().FocusedComponent());
}

class MainWindowPage : public MainWindow, public testing::WithParamInterface<Page> {};

// From the page control, where the focus is when the window comes up.
TEST_P(MainWindowPage, TabVisitsThePageInItsTabOrderAndShiftTabGoesBack) {
  ASSERT_TRUE(editor().FocusComesTo(L"tab"));
  editor().Component(L"tab").ChoosePage(GetParam().index);
  const Names& order = GetParam().tabOrder;
  // One step more than the page has: from its last control back to the page control.
  Names forward;
  for (std::size_t i = 0; i <= order.size(); ++i) forward.push_back(editor().PressTab());
  Names expectedForward = order;
  expectedForward.push_back(L"tab");
  EXPECT_EQ(forward, expectedForward);

  Names backward;
  for (std::size_t i = 0; i <= order.size(); ++i) backward.push_back(editor().PressTab(Modifier::Shift));
  Names expectedBackward(order.rbegin(), order.rend());
  expectedBackward.push_back(L"tab");
  EXPECT_EQ(backward, expectedBackward);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowPage, testing::ValuesIn(Pages()), PageLabel);

// Every edit of the page holds a number that any of the page's buttons would
// write; Enter or Escape is pressed in each. The next Tab shows that the key
// has been handled: the editor handles input in order.
class KeysThatPressNothing : public MainWindow, public testing::WithParamInterface<WORD> {};

TEST_P(KeysThatPressNothing, InAnyEditOfAnyPage) {
  ASSERT_TRUE(editor().FocusComesTo(L"tab"));
  for (const Page& page : Pages()) {
    SCOPED_TRACE(page.label);
    editor().Component(L"tab").ChoosePage(page.index);
    for (const std::wstring& name : page.edits) editor().Component(name).SetText(L"7");
    for (std::size_t step = 0; step < page.tabOrder.size(); ++step) {
      const std::wstring focused = editor().PressTab();
      ASSERT_TRUE(Contains(page.tabOrder, focused)) << "focus on " << testing::PrintToString(focused);
      if (Contains(page.edits, focused)) editor().PressKey(GetParam());
    }
    ASSERT_EQ(editor().PressTab(), L"tab");
    EXPECT_EQ(editor().ErrorBoxTextWithin(std::chrono::milliseconds(0)), std::nullopt);
    EXPECT_TRUE(window().IsVisible());
    for (const std::wstring& name : page.edits) {
      EXPECT_EQ(editor().Component(name).Text(), L"7") << testing::PrintToString(name);
    }
  }
  CloseAndExpectTheSaveUnchanged();
}

INSTANTIATE_TEST_SUITE_P(MainWindow, KeysThatPressNothing, testing::Values(WORD{VK_RETURN}, WORD{VK_ESCAPE}), KeyLabel);

TEST_F(MainWindow, ClosingTheWindowEndsTheProgram) { CloseAndExpectTheSaveUnchanged(); }

TEST_F(MainWindow, MinimisingAndRestoringDoesNotOpenTheSaveAgain) {
  window().SystemCommand(SC_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return !window().IsOnScreen(); }));
  // The taskbar entry, which restores the program, is its own window's.
  editor().ApplicationWindow().SystemCommand(SC_RESTORE);
  ASSERT_TRUE(WaitUntil([&] { return window().IsOnScreen(); }));
  // A second opening would fail against the editor's own hold and say so.
  EXPECT_EQ(editor().ErrorBoxTextWithin(std::chrono::seconds(1)), std::nullopt);
  EXPECT_EQ(ErrorOpeningFile(game_.SavePath()), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  CloseAndExpectTheSaveUnchanged();
}

}  // namespace
