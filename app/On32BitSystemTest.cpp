// The editor on a 32-bit system, as a 32-bit Wine prefix is (many players set
// the game up in one): from the registry's folder to the end of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "automation/ClickInProgress.h"
#include "automation/EditorDriver.h"
#include "automation/ListChoice.h"
#include "automation/Waiting.h"
#include "save/ByteOrder.h"
#include "save/SaveLayout.h"
#include "testing/FileChecks.h"
#include "testing/GameInstallation.h"

namespace {

TEST(On32BitSystem, TheEditorOpensTheGamesSaveWritesOneValueAndEnds) {
  SYSTEM_INFO system{};
  // Unlike GetSystemInfo, this call reports the real processor to a 32-bit program on 64-bit
  // Windows as well, so the test cannot pass there by mistake.
  GetNativeSystemInfo(&system);
  ASSERT_EQ(system.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_INTEL) << "this system is not a 32-bit one";

  GameInstallation game;
  game.RegisterFolder();
  EditorDriver editor;
  const FileDialog dialog = editor.WaitForFileDialog();
  EXPECT_EQ(dialog.Folder(), game.Folder().Path());
  dialog.ChooseFile(GameInstallation::kSaveName);
  editor.WaitForMainWindow();

  constexpr int character = 3;
  ChooseEntry(editor.Component(L"LIST"), character);
  const std::uint8_t* saved = game.SaveBytes().data() + StatPosition(StatKey::HP, character);
  EXPECT_EQ(editor.Component(L"HP1").Text(), std::to_wstring(FromLittleEndian(saved)));

  // 4660 is 0x1234, stored as the bytes 34 12; because they differ, a swapped byte order would
  // show in the file.
  editor.Component(L"HP1").SetText(L"4660");
  // The click's end is awaited because the file is compared below; a merely posted click could
  // leave the write still to come.
  const ClickInProgress click(editor.Component(L"b13").Handle());
  ASSERT_TRUE(WaitUntil([&] { return click.HasEnded(); })) << "the write did not end";
  // No waiting time is needed: the handler has returned, and a box it had shown would have held it
  // up.
  EXPECT_EQ(editor.ErrorBoxTextWithin(std::chrono::milliseconds(0)), std::nullopt);
  editor.WaitForMainWindow().SystemCommand(SC_CLOSE);
  EXPECT_EQ(editor.WaitForExit(), 0u);

  // Only this value's bytes are replaced in the expected copy, so the comparison also catches a
  // change elsewhere in the file.
  Bytes expected = game.SaveBytes();
  const auto word = ToLittleEndian(4660);
  std::copy(word.begin(), word.end(), expected.begin() + StatPosition(StatKey::HP, character));
  EXPECT_TRUE(FileHolds(game.SavePath(), expected));
}

}  // namespace
