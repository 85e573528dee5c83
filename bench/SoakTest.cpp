// A shorter run of the benchmark's soak on each of its two programs: the same
// mix of 500 operations through the window leaves the editor, as it leaves
// the bare window, holding no more handles or window objects than after the
// first round, and the save exactly as the mix must leave it.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include "Soak.h"
#include "automation/EditorDriver.h"
#include "testing/FileChecks.h"
#include "testing/system/TemporaryFolder.h"
#include "tools/sample-save/SampleSave.h"

namespace {

constexpr int kOperations = 500;

struct SoakedCase {
  const char* name;
  SoakedProgram kind;
  const wchar_t* program;
};

constexpr SoakedCase kPrograms[] = {
    {"Editor", SoakedProgram::kEditor, L"bench\\TorugaEditBench.exe"},
    {"BareWindow", SoakedProgram::kBareWindow, L"bench\\BareWindow.exe"},
};

void PrintTo(const SoakedCase& soaked, std::ostream* out) { *out << soaked.name; }

class Soak : public testing::TestWithParam<SoakedCase> {};

TEST_P(Soak, FiveHundredOperationsLeakNothingAndLeaveTheSaveAsTheMixSays) {
  TemporaryFolder folder;
  const std::wstring save = folder.PathOf(L"soak.QRM");
  WriteWholeFile(save, MakeSampleSave());
  const SoakResult result =
      RunSoak(GetParam().kind, BuiltProgramPath(GetParam().program), save, kOperations, MakeSampleSave());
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

INSTANTIATE_TEST_SUITE_P(Programs, Soak, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<SoakedCase>& soaked) { return soaked.param.name; });

}  // namespace
