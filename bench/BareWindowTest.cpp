// The bare window's own handlers against the editor's: each of the six
// operations the benchmark times, after the operations before it, sent to
// both programs with the same texts and made as the raw calls, each on a copy
// of the sample save of its own. The three files and the two windows' fields
// must then agree, so that the benchmark compares the same work.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <string>

#include "BareForm.h"
#include "ChildProgram.h"
#include "EditorSession.h"
#include "Operations.h"
#include "RawSaveFile.h"
#include "automation/EditorDriver.h"
#include "platform/core/WideText.h"
#include "testing/FileChecks.h"
#include "testing/system/TemporaryFolder.h"
#include "tools/sample-save/SampleSave.h"

namespace {

// Enough for each operation to go and come back (the list down and up).
constexpr int kRepetitions = 2;

constexpr std::array kShownFields{L"LIST", L"LV1", L"ATIME1",   L"HP1",         L"MAXHP1",
                                  L"AT1",  L"DF1", L"SOLDIER1", L"MAXSOLDIER1", L"Edit3"};

class BareWindowAgainstEditor : public testing::TestWithParam<std::size_t> {};

TEST_P(BareWindowAgainstEditor, WritesTheSameBytesAndShowsTheSameFields) {
  TemporaryFolder folder;
  const std::wstring editorSave = folder.PathOf(L"editor.QRM");
  const std::wstring bareSave = folder.PathOf(L"bare.QRM");
  const std::wstring rawSave = folder.PathOf(L"raw.QRM");
  for (const std::wstring& save : {editorSave, bareSave, rawSave}) WriteWholeFile(save, MakeSampleSave());
  {
    const std::wstring editorProgram = BuiltProgramPath(L"bench\\TorugaEditBench.exe");
    const ChildProgram editor("the editor", editorProgram, editorSave, kBareFormCaption);
    const ChildProgram bare("the bare window", BuiltProgramPath(L"bench\\BareWindow.exe"), bareSave, kBareFormCaption);
    const EditorSession ours(editor.MainWindow(), ReadFormComponents(editorProgram));
    const EditorSession theirs = EditorSession::OfBareWindow(bare.MainWindow());
    RawSaveFile raw(rawSave);
    for (std::size_t i = 0; i <= GetParam(); ++i) {
      const Operation& operation = Operations()[i];
      for (const EditorSession* window : {&ours, &theirs}) {
        operation.prepareWindow(*window);
        for (int repetition = 0; repetition < kRepetitions; ++repetition) operation.windowStep(*window, repetition);
        ASSERT_NO_THROW(operation.checkWindow(*window)) << operation.figure;
      }
      for (int repetition = 0; repetition < kRepetitions; ++repetition) operation.rawStep(raw, repetition);
    }
    EXPECT_EQ(ours.Send(ours.Component(L"tab"), TCM_GETCURSEL), theirs.Send(theirs.Component(L"tab"), TCM_GETCURSEL));
    for (const wchar_t* field : kShownFields) {
      EXPECT_EQ(ours.Text(field), theirs.Text(field)) << ToUtf8(field);
    }
  }
  const Bytes expected = ReadWholeFile(rawSave);
  ASSERT_NE(expected, MakeSampleSave()) << "the operations wrote nothing";
  EXPECT_TRUE(FileHolds(editorSave, expected));
  EXPECT_TRUE(FileHolds(bareSave, expected));
}

// Where the client area is smaller than the form's controls take (as under
// Wine 10), both windows show the same scroll bars with the same ranges.
TEST(BareWindowScrollBars, AreTheEditors) {
  TemporaryFolder folder;
  const std::wstring editorSave = folder.PathOf(L"editor.QRM");
  const std::wstring bareSave = folder.PathOf(L"bare.QRM");
  for (const std::wstring& save : {editorSave, bareSave}) WriteWholeFile(save, MakeSampleSave());
  const ChildProgram editor("the editor", BuiltProgramPath(L"bench\\TorugaEditBench.exe"), editorSave,
                            kBareFormCaption);
  const ChildProgram bare("the bare window", BuiltProgramPath(L"bench\\BareWindow.exe"), bareSave,
                          kBareFormCaption);
  const auto bars = [](HWND window) {
    return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & (WS_HSCROLL | WS_VSCROLL);
  };
  EXPECT_EQ(bars(editor.MainWindow()), bars(bare.MainWindow()));
  for (int bar : {SB_HORZ, SB_VERT}) {
    SCROLLINFO ours{sizeof ours, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    SCROLLINFO theirs = ours;
    const bool oursKnown = GetScrollInfo(editor.MainWindow(), bar, &ours);
    const bool theirsKnown = GetScrollInfo(bare.MainWindow(), bar, &theirs);
    SCOPED_TRACE(bar);
    EXPECT_EQ(oursKnown, theirsKnown);
    if (!oursKnown || !theirsKnown) continue;
    EXPECT_EQ(ours.nMax, theirs.nMax);
    EXPECT_EQ(ours.nPage, theirs.nPage);
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, BareWindowAgainstEditor, testing::Range<std::size_t>(0, Operations().size()),
                         [](const testing::TestParamInfo<std::size_t>& operation) {
                           std::string name = Operations()[operation.param].figure;
                           return name.substr(0, name.find(' '));
                         });

}  // namespace
