// A shorter run of the benchmark's soak on the editor: the same mix of 500
// operations through its window leaves it holding no more handles or window
// objects than after the first round, and the save exactly as the mix must
// leave it.
#include <gtest/gtest.h>

#include <cstdio>

#include "BareForm.h"
#include "ChildProgram.h"
#include "EditorSession.h"
#include "Soak.h"
#include "automation/EditorDriver.h"
#include "testing/FileChecks.h"
#include "testing/system/TemporaryFolder.h"
#include "tools/sample-save/SampleSave.h"

namespace {

constexpr int kOperations = 500;

TEST(Soak, FiveHundredOperationsLeakNothingAndLeaveTheSaveAsTheMixSays) {
  TemporaryFolder folder;
  const std::wstring save = folder.PathOf(L"soak.QRM");
  WriteWholeFile(save, MakeSampleSave());
  SoakResult result{};
  {
    const std::wstring program = BuiltProgramPath(L"bench\\TorugaEditBench.exe");
    const ChildProgram editor("the editor", program, save, kBareFormCaption);
    result = RunSoak(EditorSession(editor.MainWindow(), ReadFormComponents(program)), editor.Process(), kOperations,
                     MakeSampleSave());
  }
  EXPECT_LE(result.after.handles, result.before.handles);
  EXPECT_LE(result.after.gdiObjects, result.before.gdiObjects);
  EXPECT_LE(result.after.userObjects, result.before.userObjects);
  EXPECT_LE(result.after.windows, result.before.windows);
  std::printf(
      "after the first round and at the end: working set %zu KB, %zu KB; handles %lu, %lu%s;"
      " gdi %lu, %lu; user %lu, %lu; windows %lu, %lu\n",
      result.before.workingSetBytes / 1024, result.after.workingSetBytes / 1024, result.before.handles,
      result.after.handles, result.after.handlesFromTable ? " (from the system's table)" : "", result.before.gdiObjects,
      result.after.gdiObjects, result.before.userObjects, result.after.userObjects, result.before.windows,
      result.after.windows);
  EXPECT_TRUE(FileHolds(save, SaveAfterSoak(MakeSampleSave(), kOperations)));
}

}  // namespace
