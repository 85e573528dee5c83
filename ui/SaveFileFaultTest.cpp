// The save file when the system fails the editor: a write that finds the disk
// full, and the editor killed right after a write.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "automation/ClickInProgress.h"
#include "automation/EditorDriver.h"
#include "automation/UnixProgram.h"
#include "automation/Waiting.h"
#include "save/ByteOrder.h"
#include "save/SaveLayout.h"
#include "testing/FileChecks.h"
#include "testing/GameInstallation.h"

namespace {

constexpr std::chrono::milliseconds kNow{0};

// Byte values no text holds, so that each written word shows in the text of
// the full disk's save.
constexpr std::uint16_t kFillWord = 0xBEEF;
constexpr std::uint16_t kBudgetWord = 0xCAFE;

void PutWord(Bytes& bytes, std::int32_t offset, std::uint16_t word) {
  const auto pair = ToLittleEndian(word);
  std::copy(pair.begin(), pair.end(), bytes.begin() + offset);
}

std::uint16_t WordAt(const Bytes& bytes, std::int32_t offset) { return FromLittleEndian(&bytes.at(offset)); }

// Clicks the button and returns once its handler has ended, or has shown a box.
testing::AssertionResult ClickEndsWithoutABox(const EditorDriver& editor, std::wstring_view button) {
  const ClickInProgress click(editor.Component(button).Handle());
  WaitUntil([&] { return click.HasEnded() || editor.ErrorBoxTextWithin(kNow); });
  if (const auto box = editor.ErrorBoxTextWithin(kNow)) {
    return testing::AssertionFailure() << "a box came up: " << testing::PrintToString(*box);
  }
  if (!click.HasEnded()) return testing::AssertionFailure() << "the click did not end";
  return testing::AssertionSuccess();
}

// Where the fixture's save holds data; the other arrays lie in its hole.
bool LiesInData(StatKey key) { return key != StatKey::SOLDIER && key != StatKey::MAXSOLDIER; }

// The save that FullDiskFixture.sh leaves on a small file system filled to
// its last block, in a folder of the build beside this test.
class SaveOnAFullDisk : public testing::Test {
 protected:
  void SetUp() override {
    const std::wstring fixture = BuiltProgramPath(L"ui\\full-disk");
    const std::wstring whyNot = fixture + L"\\why-not-mounted";
    if (GetFileAttributesW(whyNot.c_str()) != INVALID_FILE_ATTRIBUTES) {
      const Bytes reason = ReadWholeFile(whyNot);
      GTEST_SKIP() << std::string(reason.begin(), reason.end());
    }
    ULARGE_INTEGER free{}, total{};
    if (!GetDiskFreeSpaceExW((fixture + L"\\disk\\").c_str(), &free, &total, nullptr)) {
      GTEST_SKIP() << "no full disk: run this test through CTest, whose fixture FullDisk.Setup makes it";
    }
    ASSERT_EQ(free.QuadPart, 0u) << "the disk is not full";
    ASSERT_LE(total.QuadPart, 16u << 20) << "not the fixture's small file system";
    save_ = fixture + L"\\disk\\" + std::wstring(GameInstallation::kSaveName);
    before_ = ReadWholeFile(save_);
    ASSERT_EQ(before_.size(), static_cast<std::size_t>(kSaveFileMinimumSize));
    for (StatKey key : kStatOrder) {
      for (int index = 0; index < kCharacterCount; ++index) {
        const std::uint16_t word = WordAt(before_, StatPosition(key, index));
        if (LiesInData(key)) {
          ASSERT_NE(word, 0) << "no data at " << StatPosition(key, index);
        } else {
          ASSERT_EQ(word, 0) << "no hole at " << StatPosition(key, index);
        }
      }
    }
  }

  GameInstallation game_;
  std::wstring save_;
  Bytes before_;
};

TEST_F(SaveOnAFullDisk, AWriteIntoAHoleIsReportedTheWordsBeforeItStayAndTheEditorGoesOn) {
  game_.RegisterFolder();
  EditorDriver editor;
  editor.WaitForFileDialog().ChooseFile(save_);
  const Control window = editor.WaitForMainWindow();

  // The fill of all eight arrays, in the stat order: 300 words into pages
  // that hold data, then the first SOLDIER word finds no room for its page.
  editor.Component(L"tab").ChoosePage(1);
  editor.Component(L"Edit2").SetText(std::to_wstring(kFillWord));
  const ClickInProgress fill(editor.Component(L"Button12").Handle());
  const ErrorBoxWindow box = editor.WaitForErrorBox();
  EXPECT_EQ(box.Text(), L"セーブデータへの書き込みに失敗しました.");
  EXPECT_EQ(box.Caption(), L"Torugaedit");
  box.PressOk();
  ASSERT_TRUE(WaitUntil([&] { return fill.HasEnded() || editor.ErrorBoxTextWithin(kNow); }));
  ASSERT_EQ(editor.ErrorBoxTextWithin(kNow), std::nullopt) << "a second box came up";
  EXPECT_TRUE(WaitUntil([&] { return window.IsEnabled(); }));

  // The budget lies in a page that holds data, so its write finds room.
  editor.Component(L"tab").ChoosePage(2);
  editor.Component(L"Edit3").SetText(std::to_wstring(kBudgetWord));
  ASSERT_TRUE(ClickEndsWithoutABox(editor, L"Button13"));
  window.SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);

  Bytes expected = before_;
  // The fill ended at the first word in the hole.
  for (StatKey key : kStatOrder) {
    if (!LiesInData(key)) break;
    for (int index = 0; index < kCharacterCount; ++index) PutWord(expected, StatPosition(key, index), kFillWord);
  }
  PutWord(expected, kBudgetOffset, kBudgetWord);
  EXPECT_TRUE(FileHolds(save_, expected));
}

// A copy of the editor under a name no other process has, so that the kill
// from the Linux side finds only this editor.
std::wstring UniqueEditorName() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return L"TorugaEditKilled" + std::to_wstring(GetCurrentProcessId()) + L"x" + std::to_wstring(now.QuadPart);
}

TEST(EditorKilled, TheWordWrittenJustBeforeIsInTheFile) {
  if (GetFileAttributesW(L"Z:\\usr\\bin\\pkill") == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "no pkill on this system";
  }
  GameInstallation game;
  const std::wstring name = UniqueEditorName();
  const std::wstring executable = game.Folder().PathOf(name + L".exe");
  ASSERT_TRUE(CopyFileW(BuiltEditorPath().c_str(), executable.c_str(), TRUE)) << "error " << GetLastError();
  game.RegisterFolder();

  EditorDriver editor(executable);
  editor.WaitForFileDialog().ChooseFile(GameInstallation::kSaveName);
  editor.WaitForMainWindow();
  editor.Component(L"HP1").SetText(L"4660");
  ASSERT_TRUE(ClickEndsWithoutABox(editor, L"b13"));

  // SIGKILL, which no program can catch or finish its work after. pkill goes
  // through the shell, as it takes its part from the name it is started by,
  // which Wine gives as a Windows path. The bracket keeps the pattern from
  // matching the shell's own command line, which carries it.
  const std::wstring pattern = L"[" + name.substr(0, 1) + L"]" + name.substr(1);
  ASSERT_TRUE(editor.IsRunning()) << "the editor ended by itself";
  ASSERT_TRUE(StartUnixProgram(L"Z:\\bin\\sh -c \"pkill -KILL -f '" + pattern + L"'\"", game.Folder().Path()));
  // Wine gives a killed process the exit code 0, so only the end is awaited.
  ASSERT_TRUE(WaitUntil([&] { return !editor.IsRunning(); })) << "the editor was not killed";

  Bytes expected = game.SaveBytes();
  PutWord(expected, StatPosition(StatKey::HP, 0), 4660);
  EXPECT_TRUE(FileHolds(game.SavePath(), expected));
}

}  // namespace
