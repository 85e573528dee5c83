// The error box as the user sees it: titled with the program's name as the
// executable's file name gives it, owned by the program's own window.
#include <gtest/gtest.h>

#include <string>

#include "automation/EditorDriver.h"
#include "testing/GameInstallation.h"

namespace {

struct NamedCopy {
  const char* label;
  const wchar_t* executableName;
  const wchar_t* title;
};

void PrintTo(const NamedCopy& copy, std::ostream* out) { *out << copy.label; }

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so the label
// stands in for the file name with its dots.
std::string CopyLabel(const testing::TestParamInfo<NamedCopy>& copy) { return copy.param.label; }

class ErrorBoxOfCopy : public testing::TestWithParam<NamedCopy> {
 protected:
  GameInstallation game_;
};

TEST_P(ErrorBoxOfCopy, IsTitledWithTheProgramsNameAndClosesWithOk) {
  const std::wstring executable = game_.Folder().PathOf(GetParam().executableName);
  // TRUE makes the copy fail if the target exists, so the program started below is the editor just
  // built.
  ASSERT_TRUE(CopyFileW(BuiltEditorPath().c_str(), executable.c_str(), TRUE)) << "error " << GetLastError();
  game_.RegisterFolder();
  const std::wstring missing = game_.Folder().PathOf(L"雷鳴城S9.QRM");

  EditorDriver editor(executable);
  // Nothing here creates this file, so opening it fails and the box quotes its full path.
  editor.WaitForFileDialog().ChooseFile(L"雷鳴城S9.QRM");
  const ErrorBoxWindow box = editor.WaitForErrorBox();
  EXPECT_EQ(box.Caption(), GetParam().title);
  EXPECT_EQ(box.Text(), L"ﾌｧｲﾙ " + missing + L" は開けません.");
  const Control application = editor.ApplicationWindow();
  EXPECT_EQ(box.Owner(), application.Handle());
  EXPECT_EQ(application.Text(), GetParam().title);

  box.PressOk();
  // The main window still comes up after the failed open, and the run ends with 0.
  editor.WaitForMainWindow().SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);
}

// The expected title stops at the first dot and keeps only the first letter as a capital:
// SaveEdit.old.exe gives Saveedit.
INSTANTIATE_TEST_SUITE_P(ErrorBox, ErrorBoxOfCopy,
                         testing::Values(NamedCopy{"OldSaveEdit", L"SaveEdit.old.exe", L"Saveedit"},
                                         NamedCopy{"TorugaEdit", L"TorugaEdit.exe", L"Torugaedit"}),
                         CopyLabel);

}  // namespace
