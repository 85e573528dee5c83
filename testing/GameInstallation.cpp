/*
 * Puts a patterned save into a temporary folder, and lets a test point the game's registry key at
 * that folder as a separate step, or give the key a value of another type.
 */
#include "testing/GameInstallation.h"

#include <algorithm>
#include <filesystem>

#include "save/GameFolder.h"

namespace {

constexpr std::size_t kSaveSize = 300000;

}  // namespace

GameInstallation::GameInstallation()
    : gameKey_(kGameKey), saveBytes_(PatternBytes(kSaveSize)) {
  WriteWholeFile(SavePath(), saveBytes_);
}

void GameInstallation::RegisterFolder() {
  // The bytes of a REG_SZ value include its terminating null.
  RegisterDefaultValue(REG_SZ, TextBytes(folder_.Path() + L'\0'));
}

void GameInstallation::RegisterDefaultValue(DWORD type, const Bytes& data) { gameKey_.SetValue(L"", type, data); }

std::vector<std::wstring> GameInstallation::FileNames() const {
  std::vector<std::wstring> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder_.Path()))) {
    names.push_back(entry.path().filename().wstring());
  }
  // Directory iteration promises no order.
  std::sort(names.begin(), names.end());
  return names;
}
