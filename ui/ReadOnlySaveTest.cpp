// A save opened with the dialog's read-only box ticked: every value shows,
// every write is refused with its own box and the file stays as it was;
// the editor holds the save only while it reads, so another program may
// take, write, replace or delete it meanwhile, or keep it open for writing
// throughout.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "automation/EditorDriver.h"
#include "automation/ListChoice.h"
#include "save/ByteOrder.h"
#include "save/SaveLayout.h"
#include "testing/FileChecks.h"
#include "testing/GameInstallation.h"
#include "testing/PageTestFixture.h"
#include "testing/system/ReadOnlyMark.h"

namespace {

constexpr wchar_t kReadOnlyBox[] = L"セーブデータは読み取り専用で開かれています.";
constexpr wchar_t kReadFailed[] = L"セーブデータの読み込みに失敗しました.";
constexpr int kCharacter = 3;

std::uint16_t WordAt(const Bytes& bytes, std::int32_t offset) {
  return FromLittleEndian(bytes.data() + offset);
}

class ReadOnlySave : public PageTest {
 protected:
  ReadOnlySave() { tickReadOnly_ = true; }

  // Loads the character anew, through another and back, then enters その他:
  // both show what the file holds now.
  void ExpectReloadShows(const Bytes& expected) {
    const Control list = Component(L"LIST");
    PressKeyInField(list, VK_DOWN);
    PressKeyInField(list, VK_UP);
    EXPECT_EQ(CharacterEditTexts(), ShownTexts(expected, kCharacter));
    SwitchTo(Page::Other);
    EXPECT_EQ(TextOf(L"Edit3"), std::to_wstring(WordAt(expected, kBudgetOffset)));
  }
};

TEST_F(ReadOnlySave, ShowsEveryValueAsAWritableSaveDoes) {
  ChooseCharacter(kCharacter);
  EXPECT_EQ(CharacterEditTexts(), FixtureTexts(kCharacter));
  ChooseCharacter(kCharacterCount - 1);
  EXPECT_EQ(CharacterEditTexts(), FixtureTexts(kCharacterCount - 1));
  SwitchTo(Page::Other);
  EXPECT_EQ(TextOf(L"Edit3"), std::to_wstring(WordAt(save_, kBudgetOffset)));
  ExpectSaveAfterClosing(save_);
}

// The save is held by nobody: another program may take it for itself alone,
// write a word while it has it so, and rename a new file over it; each later
// load shows what the file holds then, and a load while the other program
// has it alone reports the failed read and shows no values.
TEST_F(ReadOnlySave, AnotherProgramMayTakeWriteAndReplaceTheSaveMeanwhile) {
  const std::wstring path = game_.SavePath();
  const Control list = Component(L"LIST");
  ChooseCharacter(kCharacter);
  {
    const FileHeldByAnotherProcess game(path);
    PressKeyInField(list, VK_DOWN);
    ExpectChoiceErrorBoxSaying(kReadFailed);
    EXPECT_EQ(CharacterEditTexts(), StatTexts{});
  }

  const std::int32_t offset = StatPosition(StatKey::HP, kCharacter);
  ASSERT_EQ(WriteWordFromAnotherProcess(path, offset, 4660), static_cast<DWORD>(ERROR_SUCCESS));
  Bytes expected = save_;
  PutWord(expected, offset, 4660);
  PressKeyInField(list, VK_UP);
  EXPECT_EQ(CharacterEditTexts(), ShownTexts(expected, kCharacter));

  // The new file's words of the character and its budget differ from the old's.
  for (std::size_t i = 0; i < kStatOrder.size(); ++i) {
    PutWord(expected, StatPosition(kStatOrder[i], kCharacter), static_cast<std::uint16_t>(50001 + i));
  }
  PutWord(expected, kBudgetOffset, 4321);
  const std::wstring replacement = game_.Folder().PathOf(L"雷鳴城S9.QRM");
  WriteWholeFile(replacement, expected);
  ASSERT_EQ(ReplaceFromAnotherProcess(path, replacement), static_cast<DWORD>(ERROR_SUCCESS));
  ExpectReloadShows(expected);
  ExpectSaveAfterClosing(expected);
}

// The game keeps the save open for reading and writing, letting others read
// and write it, from before the editor opens it: the opening and every later
// read share writing with it, and each load shows what it wrote last.
class ReadOnlySaveKeptOpenByTheGame : public ReadOnlySave {
 protected:
  void BeforeTheEditorStarts() override { runningGame_.emplace(game_.SavePath(), HolderSharing::ReadAndWrite); }

  std::optional<FileHeldByAnotherProcess> runningGame_;
};

TEST_F(ReadOnlySaveKeptOpenByTheGame, ShowsWhatTheGameWritesWhileItHoldsTheSave) {
  ChooseCharacter(kCharacter);
  EXPECT_EQ(CharacterEditTexts(), FixtureTexts(kCharacter));

  const std::int32_t offset = StatPosition(StatKey::HP, kCharacter);
  ASSERT_EQ(runningGame_->WriteWord(offset, 4660), static_cast<DWORD>(ERROR_SUCCESS));
  ASSERT_EQ(runningGame_->WriteWord(kBudgetOffset, 4321), static_cast<DWORD>(ERROR_SUCCESS));
  Bytes expected = save_;
  PutWord(expected, offset, 4660);
  PutWord(expected, kBudgetOffset, 4321);
  ExpectReloadShows(expected);
  ExpectSaveAfterClosing(expected);
}

// A save that another program deletes or cuts short meanwhile: the next
// choice of a character and the next visit of the other page report the
// failed read, and neither shows a value from before.
struct SaveTakenAway {
  const char* label;
  // What is left at the save's path: nothing, or these bytes.
  std::optional<Bytes> left;
};

void PrintTo(const SaveTakenAway& taken, std::ostream* out) { *out << taken.label; }

class ReadOnlySaveTakenAway : public ReadOnlySave, public testing::WithParamInterface<SaveTakenAway> {};

TEST_P(ReadOnlySaveTakenAway, ReportsTheFailedReadAndShowsNoEarlierValue) {
  const std::wstring path = game_.SavePath();
  SwitchTo(Page::Other);
  ASSERT_EQ(TextOf(L"Edit3"), std::to_wstring(WordAt(save_, kBudgetOffset)));
  SwitchTo(Page::Character);
  ChooseCharacter(kCharacter);
  ASSERT_EQ(CharacterEditTexts(), FixtureTexts(kCharacter));

  const std::optional<Bytes>& left = GetParam().left;
  if (left) {
    const std::wstring replacement = game_.Folder().PathOf(L"雷鳴城S9.QRM");
    WriteWholeFile(replacement, *left);
    ASSERT_EQ(ReplaceFromAnotherProcess(path, replacement), static_cast<DWORD>(ERROR_SUCCESS));
  } else {
    ASSERT_EQ(DeleteFromAnotherProcess(path), static_cast<DWORD>(ERROR_SUCCESS));
  }
  PressKeyInField(Component(L"LIST"), VK_DOWN);
  ExpectChoiceErrorBoxSaying(kReadFailed);
  EXPECT_EQ(CharacterEditTexts(), StatTexts{});
  SwitchTo(Page::Other);
  ExpectChoiceErrorBoxSaying(kReadFailed);
  EXPECT_EQ(TextOf(L"Edit3"), L"");

  if (left) {
    ExpectSaveAfterClosing(*left);
  } else {
    CloseTheEditor();
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << "the deleted save came back";
  }
}

// The short file ends before the budget word and every stat array.
INSTANTIATE_TEST_SUITE_P(ReadOnlySave, ReadOnlySaveTakenAway,
                         testing::Values(SaveTakenAway{"Deleted", std::nullopt},
                                         SaveTakenAway{"CutShort", PatternBytes(kBudgetOffset)}),
                         [](const testing::TestParamInfo<SaveTakenAway>& taken) { return taken.param.label; });

// Every kind of write button, with texts that would write and with abc in
// every edit it reads: the refusal comes before any text is converted, and
// nothing reaches the file.
struct RefusedWrite {
  const char* label;
  Page page;
  std::vector<std::pair<const wchar_t*, const wchar_t*>> typed;
  const wchar_t* button;
};

void PrintTo(const RefusedWrite& write, std::ostream* out) { *out << write.label; }

class ReadOnlyWrite : public ReadOnlySave, public testing::WithParamInterface<std::tuple<RefusedWrite, bool>> {};

std::string WriteLabel(const testing::TestParamInfo<std::tuple<RefusedWrite, bool>>& write) {
  return std::string(std::get<0>(write.param).label) + (std::get<1>(write.param) ? "WithAbc" : "WithNumbers");
}

TEST_P(ReadOnlyWrite, IsRefusedWithItsBoxAndWritesNothing) {
  auto [write, abc] = GetParam();
  if (abc) {
    for (auto& typed : write.typed) typed.second = L"abc";
  }
  if (write.page == Page::Character) {
    ChooseCharacter(kCharacter);
  } else {
    SwitchTo(write.page);
  }
  for (const auto& [edit, text] : write.typed) Type(edit, text);
  Press(write.button);
  ExpectErrorBoxSaying(kReadOnlyBox);
  // The edits keep what was typed: a refused fill loads nothing either.
  for (const auto& [edit, text] : write.typed) EXPECT_EQ(TextOf(edit), text) << testing::PrintToString(edit);
  ExpectSaveAfterClosing(save_);
}

const std::vector<std::pair<const wchar_t*, const wchar_t*>> kEightCharacterEdits{
    {L"LV1", L"1"}, {L"ATIME1", L"2"}, {L"HP1", L"3"},      {L"MAXHP1", L"4"},
    {L"AT1", L"5"}, {L"DF1", L"6"},    {L"SOLDIER1", L"7"}, {L"MAXSOLDIER1", L"8"},
};

std::vector<std::pair<const wchar_t*, const wchar_t*>> WithFill(const wchar_t* edit, const wchar_t* text) {
  auto typed = kEightCharacterEdits;
  typed.emplace_back(edit, text);
  return typed;
}

INSTANTIATE_TEST_SUITE_P(
    ReadOnlySave, ReadOnlyWrite,
    testing::Combine(testing::Values(
        RefusedWrite{"FieldWrite", Page::Character, {{L"SOLDIER1", L"5"}}, L"b17"},
        RefusedWrite{"WriteAll", Page::Character, kEightCharacterEdits, L"Button2"},
        RefusedWrite{"Fill", Page::Character, WithFill(L"Edit1", L"-1"), L"Button3"},
        RefusedWrite{"AllCharactersWrite", Page::AllCharacters, {{L"HP2", L"500"}}, L"Button5"},
        RefusedWrite{"AllCharactersWriteAll",
                     Page::AllCharacters,
                     {{L"LV2", L"10"}, {L"ATIME2", L"3"}, {L"HP2", L"1"}, {L"MAXHP2", L"1"}, {L"AT2", L"1"},
                      {L"DF2", L"1"}, {L"SOLDIER2", L"1"}, {L"MAXSOLDIER2", L"1"}},
                     L"Button11"},
        RefusedWrite{"AllCharactersFill", Page::AllCharacters, {{L"Edit2", L"0"}}, L"Button12"},
        RefusedWrite{"Budget", Page::Other, {{L"Edit3", L"70000"}}, L"Button13"}),
                     testing::Bool()),
    WriteLabel);

// A save the system marks read-only: it opens when the box is ticked (and,
// unticked, fails to open as before, which the start-up tests show).
TEST(ReadOnlyMarkedSave, OpensWhenTheBoxIsTicked) {
  GameInstallation game;
  ReadOnlyMark mark(game.Folder(), std::wstring(GameInstallation::kSaveName));
  if (!mark.Holds()) GTEST_SKIP() << ReadOnlyMark::kWhyNotHeld;
  game.RegisterFolder();
  EditorDriver editor;
  const FileDialog dialog = editor.WaitForFileDialog();
  dialog.TickReadOnly();
  dialog.ChooseFile(GameInstallation::kSaveName);
  const Control window = editor.WaitForMainWindow();
  EXPECT_EQ(editor.ErrorBoxTextWithin(std::chrono::milliseconds(0)), std::nullopt);
  editor.Component(L"tab").ChoosePage(static_cast<int>(Page::Other));
  EXPECT_EQ(editor.Component(L"Edit3").Text(), std::to_wstring(WordAt(game.SaveBytes(), kBudgetOffset)));
  editor.Component(L"Edit3").SetText(L"1");
  editor.Component(L"Button13").Click();
  EXPECT_EQ(editor.WaitForErrorBox().Text(), kReadOnlyBox);
  editor.WaitForErrorBox().PressOk();
  window.SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);
  EXPECT_TRUE(FileHolds(game.SavePath(), game.SaveBytes()));
}

}  // namespace
