/*
 * Fills a save with predictable words, starts the editor on it and drives its window, so that
 * tests can compare edits and file bytes with computed values. SetUp must have run before any
 * helper that reaches the editor. Press and ExpectErrorBoxSaying share waitingClick_: it stays set
 * while a click's handler is held up by an error box, and the next Press throws until that box has
 * been dealt with.
 */
#include "testing/PageTestFixture.h"

#include <chrono>

#include "automation/ListChoice.h"
#include "automation/Waiting.h"
#include "platform/core/WideText.h"
#include "save/ByteOrder.h"
#include "save/Conversions.h"
#include "testing/FileChecks.h"

namespace {

// With a zero wait ErrorBoxTextWithin serves as a single look, and the repeating is left to
// WaitUntil.
constexpr std::chrono::milliseconds kNow{0};

Bytes FixtureSave(Bytes bytes) {
  for (StatKey key : kStatOrder) {
    for (int index = 0; index < kCharacterCount; ++index) {
      PutWord(bytes, StatPosition(key, index), FixtureWord(key, index));
    }
  }
  return bytes;
}

}  // namespace

// Indexed by the enum's value, so the names must keep the order of Page: Page::Other is 2 and
// gives TabSheet2.
std::wstring_view SheetName(Page page) {
  static const wchar_t* const names[] = {L"toruga", L"TabSheet1", L"TabSheet2"};
  return names[static_cast<int>(page)];
}

void PrintTo(Page page, std::ostream* out) { *out << ToUtf8(SheetName(page)); }

void PrintTo(const StatComponents& stat, std::ostream* out) { *out << stat.keyName; }

// GoogleTest builds test names from this, so each keyName must be unique and hold only letters,
// digits or underscores.
std::string StatLabel(const testing::TestParamInfo<StatComponents>& stat) { return stat.param.keyName; }

std::uint16_t FixtureWord(StatKey key, int characterIndex) {
  // Key value 3 and character 7 give 10307; the hundreds keep stats apart as long as character
  // indexes stay below 100.
  return static_cast<std::uint16_t>(10000 + 100 * static_cast<int>(key) + characterIndex);
}

StatTexts FixtureTexts(int characterIndex) {
  StatTexts texts;
  for (std::size_t i = 0; i < kStatComponents.size(); ++i) {
    texts[i] = std::to_wstring(FixtureWord(kStatComponents[i].key, characterIndex));
  }
  return texts;
}

StatTexts ShownTexts(const Bytes& save, int characterIndex) {
  StatTexts texts;
  for (std::size_t i = 0; i < kStatComponents.size(); ++i) {
    // Goes through the save's bytes and StatWordToText, unlike FixtureTexts, so it also suits
    // words a test has changed.
    texts[i] = StatWordToText(FromLittleEndian(&save.at(StatPosition(kStatComponents[i].key, characterIndex))));
  }
  return texts;
}

void PutWord(Bytes& bytes, std::int32_t offset, std::uint16_t word) {
  const auto pair = ToLittleEndian(word);
  // A negative offset becomes a huge index, so at() throws for it as for one past the end.
  bytes.at(static_cast<std::size_t>(offset)) = pair[0];
  bytes.at(static_cast<std::size_t>(offset) + 1) = pair[1];
}

PageTest::PageTest() : save_(FixtureSave(game_.SaveBytes())) {}

void PageTest::SetUp() {
  WriteWholeFile(game_.SavePath(), save_);
  game_.RegisterFolder();
  BeforeTheEditorStarts();
  editor_.emplace(executable_);
  const FileDialog dialog = editor_->WaitForFileDialog();
  // The box has to be ticked before ChooseFile, which completes the dialog.
  if (tickReadOnly_) dialog.TickReadOnly();
  dialog.ChooseFile(GameInstallation::kSaveName);
  editor_->WaitForMainWindow();
}

void PageTest::Press(std::wstring_view button) {
  if (waitingClick_) {
    throw DriverError("an earlier click still waits on its error box: " +
                      ToUtf8(editor_->ErrorBoxTextWithin(kNow).value_or(L"")));
  }
  waitingClick_.emplace(Component(button).Handle());
  const bool settled = WaitUntil([&] { return waitingClick_->HasEnded() || editor_->ErrorBoxTextWithin(kNow); });
  if (!settled) throw DriverError("the click's handler neither ended nor showed a box");
  // If a box is up instead, the click stays stored for ExpectErrorBoxSaying to finish.
  if (waitingClick_->HasEnded()) waitingClick_.reset();
}

void PageTest::ExpectErrorBoxQuoting(std::wstring_view text) {
  ExpectErrorBoxSaying(L"'" + std::wstring(text) + L"' は整数ではありません.");
}

void PageTest::ExpectErrorBoxSaying(std::wstring_view boxText) {
  if (!waitingClick_) {
    ADD_FAILURE() << "the click ended without an error box";
    return;
  }
  const ErrorBoxWindow box = editor_->WaitForErrorBox();
  EXPECT_EQ(box.Text(), boxText);
  EXPECT_EQ(box.Caption(), L"Torugaedit");
  box.PressOk();
  std::optional<std::wstring> secondBox;
  const bool settled = WaitUntil([&] {
    // The handler's end is tested first; secondBox gets a value only while the handler is still
    // running.
    return waitingClick_->HasEnded() || (secondBox = editor_->ErrorBoxTextWithin(kNow)).has_value();
  });
  ASSERT_TRUE(settled) << "the click's handler did not end after the box was closed";
  ASSERT_FALSE(secondBox) << "a second error box came up: " << testing::PrintToString(*secondBox);
  waitingClick_.reset();
}

void PageTest::ExpectChoiceErrorBoxSaying(std::wstring_view boxText) const {
  const ErrorBoxWindow box = editor_->WaitForErrorBox();
  EXPECT_EQ(box.Text(), boxText);
  box.PressOk();
  const HWND window = editor_->WaitForMainWindow().Handle();
  // No stored click tells when this is over, so the window being enabled again stands for the end
  // of the modal box.
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; })) << "the window stays disabled";
  EXPECT_EQ(editor_->ErrorBoxTextWithin(kNow), std::nullopt) << "a second box came up";
}

void PageTest::SwitchTo(Page page) const { Component(L"tab").ChoosePage(static_cast<int>(page)); }

void PageTest::ChooseCharacter(int characterIndex) const { ChooseEntry(Component(L"LIST"), characterIndex); }

StatTexts PageTest::CharacterEditTexts() const {
  StatTexts texts;
  for (std::size_t i = 0; i < kStatComponents.size(); ++i) texts[i] = TextOf(kStatComponents[i].characterEdit);
  return texts;
}

void PageTest::CloseTheEditor() {
  ASSERT_EQ(editor_->ErrorBoxTextWithin(kNow), std::nullopt) << "a click still waits on its error box";
  editor_->WaitForMainWindow().SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor_->WaitForExit(), 0u);
}

void PageTest::ExpectSaveAfterClosing(const Bytes& expected) {
  CloseTheEditor();
  // A failed ASSERT leaves only CloseTheEditor, so without this check the file would be compared
  // while the editor may still run.
  if (HasFatalFailure()) return;
  EXPECT_TRUE(FileHolds(game_.SavePath(), expected));
}
