#include "platform/system/ExecutablePath.h"

#include <windows.h>

#include <vector>

std::wstring ExecutablePath() {
  // The longest path Windows knows, not MAX_PATH: a program may lie deep.
  std::vector<wchar_t> path(32768);
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  return std::wstring(path.data(), length);
}
