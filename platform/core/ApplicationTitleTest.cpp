/*
 * Checks in one table how a path is cut down to a title and how its letters change case.
 */
#include "platform/core/ApplicationTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ApplicationTitleFromPath, KeepsTheNameUpToItsFirstDotInLowerCaseAfterTheFirstCharacter) {
  struct Case {
    std::wstring_view path;
    std::wstring_view title;
  };
  // Dots in a folder name do not count, as the folders are cut off first. Only the backslash
  // separates folders, so "C:/x/Save.exe" stays whole up to its dot. The multiplication sign
  // U+00D7 lies between two ranges of capitals and must stay unchanged.
  const Case cases[] = {
      {L"C:\\x\\SaveEdit.old.exe", L"Saveedit"},
      {L"C:\\Program Files\\SAVEEDIT.EXE", L"Saveedit"},
      {L"C:\\x\\saveEdit.exe", L"saveedit"},
      {L"SaveEdit.exe", L"Saveedit"},
      {L"C:\\dir.with.dots\\Editor", L"Editor"},
      {L"\\\\server\\share\\TOOL.exe", L"Tool"},
      {L"C:\\x\\.hidden.exe", L""},
      {L"C:\\x\\", L""},
      {L"", L""},
      {L"C:\\x\\1ABC.exe", L"1abc"},
      {L"C:\\x\\A_B-C D.exe", L"A_b-c d"},
      {L"C:/x/Save.exe", L"C:/x/save"},
      {L"C:\\ゲーム\\トルガEDIT.exe", L"トルガedit"},
      {L"C:\\x\\ＳＡＶＥ.exe", L"Ｓａｖｅ"},
      {L"C:\\x\\ÉCOLEÀ×Þ.exe", L"Écoleà×þ"},
      {L"C:\\x\\ΑΒΓΩ.exe", L"Αβγω"},
      {L"C:\\x\\ЖЁЯ.exe", L"Жёя"},
  };
  for (const Case& c : cases) {
    // Names the failing row, since all rows share one assertion.
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.path)));
    EXPECT_EQ(ApplicationTitleFromPath(c.path), c.title);
  }
}

}  // namespace
