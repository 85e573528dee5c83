#pragma once

// For the end-to-end tests: what the game leaves on a machine, made afresh
// for one test.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "testing/system/RegistryKeyForTest.h"
#include "testing/system/TemporaryFolder.h"
#include "tools/sample-save/SampleSave.h"

// The game's registry key, absent until the test sets its default value, and
// a folder of the test's own holding one save file of a pattern in which any
// stray write shows.
class GameInstallation {
 public:
  static constexpr std::wstring_view kSaveName = kFirstSaveSlotName;

  GameInstallation();

  // The default value names the folder, as the game records it.
  void RegisterFolder();
  void RegisterDefaultValue(DWORD type, const Bytes& data);

  const TemporaryFolder& Folder() const { return folder_; }
  std::wstring SavePath() const { return folder_.PathOf(kSaveName); }
  const Bytes& SaveBytes() const { return saveBytes_; }
  // The names of the files in the folder, sorted.
  std::vector<std::wstring> FileNames() const;

 private:
  RegistryKeyForTest gameKey_;
  TemporaryFolder folder_;
  Bytes saveBytes_;
};
