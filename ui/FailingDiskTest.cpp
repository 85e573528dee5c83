// The save on a drive that fails some reads and writes, as a removed USB
// stick or a network share that goes away does: the FUSE file system of
// FaultyDiskFixture.sh answers the byte ranges named in its control file with
// an I/O error. Each failure shows its box and the editor goes on; once the
// range heals, the same actions work again in the same editor.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "automation/ClickInProgress.h"
#include "automation/EditorDriver.h"
#include "automation/ListChoice.h"
#include "automation/Waiting.h"
#include "platform/core/WideText.h"
#include "platform/system/ScopedHandles.h"
#include "save/ByteOrder.h"
#include "save/Conversions.h"
#include "save/SaveLayout.h"
#include "testing/FileChecks.h"
#include "testing/GameInstallation.h"
#include "testing/PageTestFixture.h"

namespace {

constexpr std::chrono::milliseconds kNow{0};
constexpr wchar_t kReadFailed[] = L"セーブデータの読み込みに失敗しました.";
constexpr wchar_t kWriteFailed[] = L"セーブデータへの書き込みに失敗しました.";
constexpr wchar_t kEmptyIsNoInteger[] = L"'' は整数ではありません.";
constexpr int kCharacterPage = 0;
constexpr int kOtherPage = 2;

std::uint16_t WordAt(const Bytes& bytes, std::int32_t offset) { return FromLittleEndian(&bytes.at(offset)); }

class SaveOnAFailingDisk : public testing::Test {
 protected:
  void SetUp() override {
    const std::wstring fixture = BuiltProgramPath(L"ui\\failing-disk");
    const std::wstring whyNot = fixture + L"\\why-not-mounted";
    if (GetFileAttributesW(whyNot.c_str()) != INVALID_FILE_ATTRIBUTES) {
      const Bytes reason = ReadWholeFile(whyNot);
      GTEST_SKIP() << std::string(reason.begin(), reason.end());
    }
    if (GetFileAttributesW((fixture + L"\\disk").c_str()) == INVALID_FILE_ATTRIBUTES) {
      GTEST_SKIP() << "no failing disk: run this test through CTest, whose fixture FailingDisk.Setup makes it";
    }
    faults_ = fixture + L"\\faults";
    backing_ = fixture + L"\\backing\\" + std::wstring(GameInstallation::kSaveName);
    Heal();
    WriteWholeFile(backing_, game_.SaveBytes());
    game_.RegisterFolder();
    editor_.emplace();
    editor_->WaitForFileDialog().ChooseFile(fixture + L"\\disk\\" + std::wstring(GameInstallation::kSaveName));
    window_ = editor_->WaitForMainWindow().Handle();
  }

  void TearDown() override {
    if (!faults_.empty()) Heal();
  }

  // Reads or writes ("read", "write") of the word at offset fail from now on.
  void Fail(const char* kind, std::int32_t offset) const {
    const std::string line = std::string(kind) + " " + std::to_string(offset) + " " + std::to_string(offset + 1) + "\n";
    WriteWholeFile(faults_, Bytes(line.begin(), line.end()));
  }

  void Heal() const { WriteWholeFile(faults_, {}); }

  // The file behind the failing disk, read past it, so also while the editor
  // holds the save open.
  testing::AssertionResult SaveHolds(const Bytes& expected) const { return FileHolds(backing_, expected); }

  // The one box that comes up says the text; OK closes it, and the editor
  // then takes input again with no second box.
  void ExpectBoxSaying(const wchar_t* text) const {
    const ErrorBoxWindow box = editor_->WaitForErrorBox();
    EXPECT_EQ(box.Text(), text);
    box.PressOk();
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window_) != FALSE; })) << "the window stays disabled";
    EXPECT_EQ(editor_->ErrorBoxTextWithin(kNow), std::nullopt) << "a second box came up";
  }

  // Clicks the button, whose handler must show the one box saying the text
  // and end once OK has closed it.
  void PressExpectingBox(const wchar_t* button, const wchar_t* text) const {
    const ClickInProgress click(editor_->Component(button).Handle());
    ExpectBoxSaying(text);
    EXPECT_TRUE(WaitUntil([&] { return click.HasEnded(); })) << "the click did not end";
  }

  StatTexts CharacterEditTexts() const {
    StatTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts[i] = editor_->Component(kStatComponents[i].characterEdit).Text();
    }
    return texts;
  }

  void ChooseCharacter(int index) const { ChooseEntry(editor_->Component(L"LIST"), index); }

  void SwitchTo(int page) const { editor_->Component(L"tab").ChoosePage(page); }

  void CloseTheEditor() const {
    PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(editor_->WaitForExit(), 0u);
  }

  GameInstallation game_;
  std::optional<EditorDriver> editor_;
  HWND window_ = nullptr;

 private:
  std::wstring faults_;
  std::wstring backing_;
};

// A failed load leaves nothing of the character before on the page, so that
// a write into the newly chosen character cannot carry its values.
TEST_F(SaveOnAFailingDisk, ALoadWhoseThirdWordFailsIsReportedShowsNoValuesAndTheSameChoiceLoadsOnceTheDiskHeals) {
  ChooseCharacter(2);
  ASSERT_EQ(CharacterEditTexts(), ShownTexts(game_.SaveBytes(), 2));
  Fail("read", StatPosition(StatKey::HP, 3));
  const Control list = editor_->Component(L"LIST");
  PressKeyInField(list, VK_DOWN);
  ExpectBoxSaying(kReadFailed);
  EXPECT_EQ(CharacterEditTexts(), StatTexts{});
  PressExpectingBox(L"Button2", kEmptyIsNoInteger);
  EXPECT_TRUE(SaveHolds(game_.SaveBytes()));

  Heal();
  PressKeyInField(list, VK_UP);
  PressKeyInField(list, VK_DOWN);
  EXPECT_EQ(editor_->ErrorBoxTextWithin(kNow), std::nullopt);
  EXPECT_EQ(CharacterEditTexts(), ShownTexts(game_.SaveBytes(), 3));
  CloseTheEditor();
  EXPECT_TRUE(SaveHolds(game_.SaveBytes()));
}

TEST_F(SaveOnAFailingDisk, ABudgetReadThatFailsOnAPageSwitchIsReportedShowsNoBudgetAndTheNextSwitchShowsIt) {
  const Control budgetEdit = editor_->Component(L"Edit3");
  const std::wstring budget = StatWordToText(WordAt(game_.SaveBytes(), kBudgetOffset));
  SwitchTo(kOtherPage);
  ASSERT_TRUE(WaitUntil([&] { return budgetEdit.Text() == budget; }));
  SwitchTo(kCharacterPage);
  Fail("read", kBudgetOffset);
  SwitchTo(kOtherPage);
  ExpectBoxSaying(kReadFailed);
  EXPECT_EQ(budgetEdit.Text(), L"");
  PressExpectingBox(L"Button13", kEmptyIsNoInteger);
  EXPECT_TRUE(SaveHolds(game_.SaveBytes()));

  Heal();
  SwitchTo(kCharacterPage);
  SwitchTo(kOtherPage);
  EXPECT_TRUE(WaitUntil([&] { return budgetEdit.Text() == budget; }));
  EXPECT_EQ(editor_->ErrorBoxTextWithin(kNow), std::nullopt);
  CloseTheEditor();
  EXPECT_TRUE(SaveHolds(game_.SaveBytes()));
}

TEST_F(SaveOnAFailingDisk, AWriteAllWhoseFifthWordFailsKeepsTheFourBeforeAndWritesAllEightOnceTheDiskHeals) {
  constexpr int kCharacter = 5;
  ChooseCharacter(kCharacter);
  for (std::size_t i = 0; i < kStatComponents.size(); ++i) {
    editor_->Component(kStatComponents[i].characterEdit).SetText(std::to_wstring(40001 + i));
  }
  Fail("write", StatPosition(StatKey::AT, kCharacter));
  PressExpectingBox(L"Button2", kWriteFailed);
  Bytes expected = game_.SaveBytes();
  for (std::size_t i = 0; i < 4; ++i) {
    PutWord(expected, StatPosition(kStatOrder[i], kCharacter), static_cast<std::uint16_t>(40001 + i));
  }
  EXPECT_TRUE(SaveHolds(expected));

  Heal();
  const ClickInProgress healed(editor_->Component(L"Button2").Handle());
  EXPECT_TRUE(WaitUntil([&] { return healed.HasEnded() || editor_->ErrorBoxTextWithin(kNow); }));
  EXPECT_EQ(editor_->ErrorBoxTextWithin(kNow), std::nullopt);
  for (std::size_t i = 0; i < kStatOrder.size(); ++i) {
    PutWord(expected, StatPosition(kStatOrder[i], kCharacter), static_cast<std::uint16_t>(40001 + i));
  }
  CloseTheEditor();
  EXPECT_TRUE(SaveHolds(expected));
}

// How the file system's EIO reaches a program through Wine: ReadFile and
// WriteFile fail, move nothing, and give ERROR_NOT_READY, the error of a
// drive that has gone away.
TEST_F(SaveOnAFailingDisk, TheFileSystemsErrorReachesAProgramAsAFailedCallThatMovesNothing) {
  CloseTheEditor();
  const std::wstring path = BuiltProgramPath(L"ui\\failing-disk\\disk\\") + std::wstring(GameInstallation::kSaveName);
  {
    const ScopedHandle file(
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(file.IsValid()) << GetLastError();
    Fail("read", kBudgetOffset);
    LARGE_INTEGER position{};
    position.QuadPart = kBudgetOffset;
    ASSERT_TRUE(SetFilePointerEx(file, position, nullptr, FILE_BEGIN));
    std::uint8_t word[2] = {0x12, 0x34};
    DWORD moved = 7;
    EXPECT_FALSE(ReadFile(file, word, 2, &moved, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_READY));
    EXPECT_EQ(moved, 0u);
    Fail("write", kBudgetOffset);
    ASSERT_TRUE(SetFilePointerEx(file, position, nullptr, FILE_BEGIN));
    EXPECT_FALSE(WriteFile(file, word, 2, &moved, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_READY));
    EXPECT_EQ(moved, 0u);
  }
  EXPECT_TRUE(SaveHolds(game_.SaveBytes()));
}

}  // namespace
