// A save opened with the dialog's read-only box ticked: every value shows,
// every write is refused with its own box and the file stays as it was;
// another program may write the save meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "automation/EditorDriver.h"
#include "save/ByteOrder.h"
#include "save/SaveLayout.h"
#include "testing/FileChecks.h"
#include "testing/GameInstallation.h"
#include "testing/PageTestFixture.h"
#include "testing/system/ReadOnlyMark.h"

namespace {

constexpr wchar_t kReadOnlyBox[] = L"セーブデータは読み取り専用で開かれています.";
constexpr int kCharacter = 3;

std::uint16_t WordAt(const Bytes& bytes, std::int32_t offset) {
  return FromLittleEndian(bytes.data() + offset);
}

class ReadOnlySave : public PageTest {
 protected:
  ReadOnlySave() { tickReadOnly_ = true; }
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

// What another program writes while the editor holds the save is what the
// editor then shows.
TEST_F(ReadOnlySave, AnotherProgramMayWriteTheSaveMeanwhile) {
  const std::int32_t offset = StatPosition(StatKey::HP, kCharacter);
  HANDLE other = CreateFileW(game_.SavePath().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE) << "error " << GetLastError();
  SetFilePointer(other, offset, nullptr, FILE_BEGIN);
  const auto word = ToLittleEndian(4660);
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(other, word.data(), 2, &written, nullptr));
  CloseHandle(other);
  PutWord(save_, offset, 4660);

  ChooseCharacter(kCharacter);
  EXPECT_EQ(TextOf(L"HP1"), L"4660");
  ExpectSaveAfterClosing(save_);
}

// Every kind of write button with texts that would write: the box comes up
// at the first write and nothing reaches the file.
struct RefusedWrite {
  const char* label;
  Page page;
  std::vector<std::pair<const wchar_t*, const wchar_t*>> typed;
  const wchar_t* button;
};

void PrintTo(const RefusedWrite& write, std::ostream* out) { *out << write.label; }

std::string WriteLabel(const testing::TestParamInfo<RefusedWrite>& write) { return write.param.label; }

class ReadOnlyWrite : public ReadOnlySave, public testing::WithParamInterface<RefusedWrite> {};

TEST_P(ReadOnlyWrite, IsRefusedWithItsBoxAndWritesNothing) {
  const RefusedWrite& write = GetParam();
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
    testing::Values(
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
