// The editor's start-up as the user meets it: the registry's folder, the file
// dialog, the boxes for files it cannot open, and the run without a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/ClickInProgress.h"
#include "automation/EditorDriver.h"
#include "automation/Waiting.h"
#include "save/ByteOrder.h"
#include "save/SaveLayout.h"
#include "testing/FileChecks.h"
#include "testing/GameInstallation.h"
#include "testing/system/ReadOnlyMark.h"
#include "testing/system/RegistryKeyForTest.h"
#include "ui/StatComponents.h"

namespace {

// A name the user types that no file in the folder has yet.
constexpr wchar_t kOtherSaveName[] = L"雷鳴城S9.QRM";

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class Startup : public testing::Test {
 protected:
  GameInstallation game_;
};

TEST_F(Startup, CancellingTheDialogEndsTheProgramQuietly) {
  game_.RegisterFolder();
  EditorDriver editor;
  editor.WaitForFileDialog().Cancel();
  // A box would hold the program until someone closes it.
  EXPECT_EQ(editor.WaitForExit(), 0u);
  EXPECT_TRUE(FileHolds(game_.SavePath(), game_.SaveBytes()));
  EXPECT_EQ(game_.FileNames(), std::vector<std::wstring>{std::wstring(GameInstallation::kSaveName)});
}

// The dialog's DLL is loaded from the system folder when the dialog is to
// come up; when it does not load, the choice fails and the program ends as
// on a cancel, not with a fault. Wine keeps a DLL from the programs of one
// file name by their key under AppDefaults.
TEST_F(Startup, WhenTheDialogsDllDoesNotLoadTheProgramEndsQuietly) {
  constexpr wchar_t kProgramName[] = L"TorugaEditWithoutDialogDll.exe";
  const std::wstring programKeyPath = std::wstring(L"Software\\Wine\\AppDefaults\\") + kProgramName;
  const RegistryKeyForTest programKey(programKeyPath);
  RegistryKeyForTest overrides(programKeyPath + L"\\DllOverrides");
  // Empty: neither Wine's DLL nor another.
  overrides.SetValue(L"comdlg32", REG_SZ, TextBytes(std::wstring_view(L"", 1)));
  const std::wstring program = game_.Folder().PathOf(kProgramName);
  ASSERT_TRUE(CopyFileW(BuiltEditorPath().c_str(), program.c_str(), TRUE)) << "error " << GetLastError();
  game_.RegisterFolder();

  EditorDriver editor(program);
  EXPECT_EQ(editor.WaitForExit(), 0u);
  EXPECT_TRUE(FileHolds(game_.SavePath(), game_.SaveBytes()));
}

TEST_F(Startup, TheDialogOpensInTheRegisteredFolderAndListsItsSaves) {
  for (const wchar_t* name : {L"雷鳴城S2.QRM", L"雷鳴城S10.QRM", L"雷鳴城S3.txt", L"メモ.txt"}) {
    WriteWholeFile(game_.Folder().PathOf(name), PatternBytes(16));
  }
  game_.RegisterFolder();
  EditorDriver editor;
  const FileDialog dialog = editor.WaitForFileDialog();
  EXPECT_FALSE(editor.HasVisibleMainWindow()) << "the dialog comes before the window";
  EXPECT_EQ(dialog.Title(), L"セーブデータ選択");
  EXPECT_EQ(dialog.Folder(), game_.Folder().Path());
  std::vector<std::wstring> listed = dialog.ListedFiles();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::wstring>{L"雷鳴城S1.QRM", L"雷鳴城S2.QRM"}));
  dialog.Cancel();
  EXPECT_EQ(editor.WaitForExit(), 0u);
}

// The dialog stands wholly on the screen, centred on its work area, and
// keeps the explorer look (its file-name field the combo box of id 0x47C).
// Run here without a window manager and in a prefix of its own with one.
TEST_F(Startup, TheDialogStandsWhollyOnTheScreenInTheExplorerLook) {
  game_.RegisterFolder();
  EditorDriver editor;
  const FileDialog dialog = editor.WaitForFileDialog();
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  // A window manager may still move it as it comes up.
  RECT frame{};
  // Within 2 pixels: Wine's dialog grows by a few pixels after it is shown.
  const auto centred = [](LONG low, LONG high, LONG areaLow, LONG areaHigh) {
    return std::abs((low + high) - (areaLow + areaHigh)) <= 4;
  };
  const bool settled = WaitUntil([&] {
    frame = dialog.Frame();
    return centred(frame.left, frame.right, work.left, work.right) &&
           centred(frame.top, frame.bottom, work.top, work.bottom);
  });
  EXPECT_TRUE(settled) << "frame " << frame.left << ", " << frame.top << " to " << frame.right << ", "
                       << frame.bottom << " in the work area " << work.left << ", " << work.top << " to "
                       << work.right << ", " << work.bottom;
  EXPECT_GE(frame.left, screen.left);
  EXPECT_GE(frame.top, screen.top);
  EXPECT_LE(frame.right, screen.right);
  EXPECT_LE(frame.bottom, screen.bottom);
  EXPECT_EQ(dialog.FileNameFieldClass(), L"ComboBoxEx32");
  dialog.Cancel();
  EXPECT_EQ(editor.WaitForExit(), 0u);
}

// Where the dialog then opens is the system's choice; it must be a folder,
// and nothing is reported.
TEST_F(Startup, WithoutTheGamesKeyTheDialogOpensWithoutABox) {
  EditorDriver editor;
  const FileDialog dialog = editor.WaitForFileDialog();
  EXPECT_TRUE(IsFolder(dialog.Folder())) << "folder: " << testing::PrintToString(dialog.Folder());
  dialog.Cancel();
  EXPECT_EQ(editor.WaitForExit(), 0u);
}

TEST_F(Startup, ANumberAsTheGamesFolderGivesTwoBoxesAndTheWindowWithoutASave) {
  game_.RegisterDefaultValue(REG_DWORD, {1, 0, 0, 0});
  EditorDriver editor;

  const ErrorBoxWindow registryBox = editor.WaitForErrorBox();
  EXPECT_EQ(registryBox.Text(), L"'' のﾃﾞｰﾀ型が不正です.");
  EXPECT_FALSE(editor.HasVisibleMainWindow());
  registryBox.PressOk();

  const ErrorBoxWindow openBox = editor.WaitForErrorBox();
  EXPECT_EQ(openBox.Text(), L"ﾌｧｲﾙ  は開けません.");
  EXPECT_FALSE(editor.HasVisibleMainWindow());
  openBox.PressOk();

  const Control window = editor.WaitForMainWindow();
  EXPECT_FALSE(editor.HasFileDialog());
  window.SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);
  EXPECT_TRUE(FileHolds(game_.SavePath(), game_.SaveBytes()));
}

// A file the editor refuses at opening: the box names its full path before
// the window comes up empty, and the file stays as it was.
enum class Obstacle { None, HeldByAnotherProgram, MarkedReadOnly };

struct RefusedFile {
  const char* label;
  std::optional<std::size_t> size;  // none: the file does not exist
  Obstacle obstacle;
  const wchar_t* messageEnd;
};

void PrintTo(const RefusedFile& file, std::ostream* out) { *out << file.label; }

std::string RefusedLabel(const testing::TestParamInfo<RefusedFile>& file) { return file.param.label; }

class RefusedAtOpening : public Startup, public testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedAtOpening, TheBoxNamesTheFileThenTheWindowComesUp) {
  const RefusedFile& refused = GetParam();
  const std::wstring path = game_.Folder().PathOf(kOtherSaveName);
  if (refused.size) WriteWholeFile(path, PatternBytes(*refused.size));
  std::optional<FileHeldByAnotherProcess> holder;
  if (refused.obstacle == Obstacle::HeldByAnotherProgram) holder.emplace(path);
  std::optional<ReadOnlyMark> readOnly;
  if (refused.obstacle == Obstacle::MarkedReadOnly) {
    readOnly.emplace(game_.Folder(), kOtherSaveName);
    if (!readOnly->Holds()) {
      GTEST_SKIP() << ReadOnlyMark::kWhyNotHeld;
    }
  }
  game_.RegisterFolder();

  EditorDriver editor;
  editor.WaitForFileDialog().ChooseFile(kOtherSaveName);
  const ErrorBoxWindow box = editor.WaitForErrorBox();
  EXPECT_EQ(box.Text(), L"ﾌｧｲﾙ " + path + refused.messageEnd);
  EXPECT_FALSE(editor.HasVisibleMainWindow());
  box.PressOk();
  const Control window = editor.WaitForMainWindow();
  EXPECT_EQ(editor.Component(L"LV1").Text(), L"");
  window.SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);

  holder.reset();
  readOnly.reset();
  if (refused.size) {
    EXPECT_TRUE(FileHolds(path, PatternBytes(*refused.size)));
  } else {
    EXPECT_FALSE(Exists(path));
  }
}

// A folder of the save's name cannot be among them: the dialog, here as on
// Windows, opens a folder whose name is typed instead of returning it.
INSTANTIATE_TEST_SUITE_P(
    Startup, RefusedAtOpening,
    testing::Values(RefusedFile{"Missing", std::nullopt, Obstacle::None, L" は開けません."},
                    RefusedFile{"HeldOpenByAnotherProgram", 300000, Obstacle::HeldByAnotherProgram,
                                L" は開けません."},
                    RefusedFile{"MarkedReadOnly", 300000, Obstacle::MarkedReadOnly, L" は開けません."},
                    // One byte short of the highest word the editor uses.
                    RefusedFile{"TooShortToBeASave", 272393, Obstacle::None, L" はセーブデータとして短すぎます."}),
    RefusedLabel);

TEST_F(Startup, NoOtherProgramCanOpenTheSaveWhileTheEditorRuns) {
  game_.RegisterFolder();
  EditorDriver editor;
  editor.WaitForFileDialog().ChooseFile(GameInstallation::kSaveName);
  const Control window = editor.WaitForMainWindow();
  EXPECT_EQ(ErrorOpeningFile(game_.SavePath()), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  window.SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);
  EXPECT_EQ(ErrorOpeningFile(game_.SavePath()), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_TRUE(FileHolds(game_.SavePath(), game_.SaveBytes()));
}

TEST_F(Startup, ASecondEditorOnTheSameSaveIsRefusedAndTheFirstGoesOnWriting) {
  game_.RegisterFolder();
  EditorDriver first;
  first.WaitForFileDialog().ChooseFile(GameInstallation::kSaveName);
  const Control firstWindow = first.WaitForMainWindow();

  {
    EditorDriver second;
    second.WaitForFileDialog().ChooseFile(GameInstallation::kSaveName);
    const ErrorBoxWindow box = second.WaitForErrorBox();
    EXPECT_EQ(box.Text(), L"ﾌｧｲﾙ " + game_.SavePath() + L" は開けません.");
    EXPECT_FALSE(second.HasVisibleMainWindow());
    box.PressOk();
    second.WaitForMainWindow().SystemCommand(SC_CLOSE);
    EXPECT_EQ(second.WaitForExit(), 0u);
  }

  first.Component(L"LV1").SetText(L"4660");
  const ClickInProgress click(first.Component(L"b11").Handle());
  ASSERT_TRUE(WaitUntil([&] { return click.HasEnded(); })) << "the first editor's write did not end";
  EXPECT_EQ(first.ErrorBoxTextWithin(std::chrono::milliseconds(0)), std::nullopt);
  firstWindow.SystemCommand(SC_CLOSE);
  EXPECT_EQ(first.WaitForExit(), 0u);

  Bytes expected = game_.SaveBytes();
  const auto word = ToLittleEndian(4660);
  std::copy(word.begin(), word.end(), expected.begin() + StatPosition(StatKey::LV, 0));
  EXPECT_TRUE(FileHolds(game_.SavePath(), expected));
}

TEST_F(Startup, AWriteWithoutAnOpenSaveIsReportedAndTheProgramGoesOn) {
  game_.RegisterFolder();
  EditorDriver editor;
  editor.WaitForFileDialog().ChooseFile(kOtherSaveName);
  editor.WaitForErrorBox().PressOk();
  const Control window = editor.WaitForMainWindow();
  editor.Component(L"LV1").SetText(L"1");

  // Twice: after the first box the window still takes the user's clicks.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    editor.Component(L"b11").Click();
    const ErrorBoxWindow box = editor.WaitForErrorBox();
    EXPECT_EQ(box.Text(), L"セーブデータが開かれていません.");
    EXPECT_FALSE(window.IsEnabled()) << "the box must hold the window while it is up";
    box.PressOk();
    EXPECT_TRUE(WaitUntil([&] { return window.IsEnabled(); }));
  }

  window.SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);
  EXPECT_FALSE(Exists(game_.Folder().PathOf(kOtherSaveName)));
  EXPECT_TRUE(FileHolds(game_.SavePath(), game_.SaveBytes()));
}

// Without an open save every button that seeks before it converts says so,
// whatever its field holds: fixing the number would not help. The fills and
// the budget convert first, so a text that is no integer is what they report.
constexpr wchar_t kNoSave[] = L"セーブデータが開かれていません.";
constexpr wchar_t kNotAnInteger[] = L"'abc' は整数ではありません.";

struct ButtonWithoutASave {
  const char* label;
  int page;
  std::vector<const wchar_t*> edits;  // each given the text "abc"
  const wchar_t* button;
  const wchar_t* message;
};

void PrintTo(const ButtonWithoutASave& button, std::ostream* out) { *out << button.label; }

std::string ButtonLabel(const testing::TestParamInfo<ButtonWithoutASave>& button) { return button.param.label; }

class WithoutASave : public Startup, public testing::WithParamInterface<ButtonWithoutASave> {};

TEST_P(WithoutASave, TheBoxSaysWhatStandsInTheWay) {
  const ButtonWithoutASave& pressed = GetParam();
  game_.RegisterFolder();
  EditorDriver editor;
  editor.WaitForFileDialog().ChooseFile(kOtherSaveName);
  editor.WaitForErrorBox().PressOk();
  const Control window = editor.WaitForMainWindow();
  editor.Component(L"tab").ChoosePage(pressed.page);
  // The other page reads the budget as it comes up.
  if (pressed.page == 2) {
    const ErrorBoxWindow budgetBox = editor.WaitForErrorBox();
    EXPECT_EQ(budgetBox.Text(), kNoSave);
    budgetBox.PressOk();
  }
  for (const wchar_t* edit : pressed.edits) editor.Component(edit).SetText(L"abc");

  editor.Component(pressed.button).Click();
  const ErrorBoxWindow box = editor.WaitForErrorBox();
  EXPECT_EQ(box.Text(), pressed.message);
  box.PressOk();
  EXPECT_EQ(editor.ErrorBoxTextWithin(std::chrono::milliseconds(500)), std::nullopt) << "a second box came up";

  window.SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);
  EXPECT_FALSE(Exists(game_.Folder().PathOf(kOtherSaveName)));
  EXPECT_TRUE(FileHolds(game_.SavePath(), game_.SaveBytes()));
}

INSTANTIATE_TEST_SUITE_P(
    Startup, WithoutASave,
    testing::Values(
        ButtonWithoutASave{"WriteAll", 0, {L"LV1", L"ATIME1"}, L"Button2", kNoSave},
        ButtonWithoutASave{"FillConvertsFirst", 0, {L"Edit1"}, L"Button3", kNotAnInteger},
        ButtonWithoutASave{"AllCharactersWrite", 1, {L"DF2"}, L"Button8", kNoSave},
        ButtonWithoutASave{"AllCharactersWriteAll", 1, {L"LV2", L"ATIME2"}, L"Button11", kNoSave},
        ButtonWithoutASave{"AllCharactersFillConvertsFirst", 1, {L"Edit2"}, L"Button12", kNotAnInteger},
        ButtonWithoutASave{"BudgetConvertsFirst", 2, {L"Edit3"}, L"Button13", kNotAnInteger}),
    ButtonLabel);

// b11 to b18, each with the text in its own field.
std::vector<ButtonWithoutASave> FieldWriteButtons() {
  std::vector<ButtonWithoutASave> buttons;
  for (const StatComponents& stat : kStatComponents) {
    buttons.push_back({stat.keyName, 0, {stat.characterEdit}, stat.fieldButton, kNoSave});
  }
  return buttons;
}

INSTANTIATE_TEST_SUITE_P(FieldWrites, WithoutASave, testing::ValuesIn(FieldWriteButtons()), ButtonLabel);

// Folders that the test makes one inside the other, as deep as it asks, and
// removes at the end with whatever it put in the deepest.
class DeepFolder {
 public:
  explicit DeepFolder(std::size_t pathLength) {
    std::wstring temporary(MAX_PATH, L'\0');
    temporary.resize(GetTempPathW(MAX_PATH, temporary.data()));
    // Plain letters: the path also goes to the Linux side.
    std::wstring path = temporary + L"toruga-deep-" + std::to_wstring(GetCurrentProcessId());
    while (path.size() < pathLength) {
      if (!CreateDirectoryW(path.c_str(), nullptr)) ADD_FAILURE() << "error " << GetLastError();
      folders_.push_back(path);
      path += L"\\" + std::wstring(60, L'd');
    }
    if (!CreateDirectoryW(path.c_str(), nullptr)) ADD_FAILURE() << "error " << GetLastError();
    folders_.push_back(path);
  }
  ~DeepFolder() {
    for (const std::wstring& file : files_) DeleteFileW(file.c_str());
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) RemoveDirectoryW(folder->c_str());
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  std::wstring PathOf(std::wstring_view name) {
    files_.push_back(folders_.back() + L"\\" + std::wstring(name));
    return files_.back();
  }

 private:
  std::vector<std::wstring> folders_;
  std::vector<std::wstring> files_;
};

// A program deeper in folders than the system once allowed (260 characters)
// still takes its title from its whole file name.
TEST_F(Startup, TheTitleComesFromTheWholeNameOfAProgramDeepInFolders) {
  DeepFolder deep(400);
  const std::wstring program = deep.PathOf(L"SaveEdit.old.exe");
  ASSERT_GT(program.size(), 400u);
  ASSERT_TRUE(CopyFileW(BuiltEditorPath().c_str(), program.c_str(), TRUE)) << "error " << GetLastError();
  game_.RegisterFolder();

  EditorDriver editor(program, EditorDriver::FromTheLinuxSide{});
  editor.WaitForFileDialog().ChooseFile(kOtherSaveName);
  const ErrorBoxWindow box = editor.WaitForErrorBox();
  EXPECT_EQ(box.Caption(), L"Saveedit");
  EXPECT_EQ(box.Text(), L"ﾌｧｲﾙ " + game_.Folder().PathOf(kOtherSaveName) + L" は開けません.");
  box.PressOk();
  EXPECT_EQ(editor.ApplicationWindow().Text(), L"Saveedit");
  editor.WaitForMainWindow().SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);
  EXPECT_TRUE(FileHolds(game_.SavePath(), game_.SaveBytes()));
}

}  // namespace
