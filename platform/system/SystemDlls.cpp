#include "platform/system/SystemDlls.h"

#include <algorithm>

void RestrictDllSearchToSystemFolder() {
  // From XP SP1 on.
  SetDllDirectoryW(L"");
  // Looked up, not imported: a system without it would not start the program.
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  if (found == nullptr) return;
  reinterpret_cast<decltype(&SetDefaultDllDirectories)>(reinterpret_cast<void (*)()>(found))(
      LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE LoadSystemDll(std::wstring_view fileName) {
  // The system folder lies well within MAX_PATH.
  wchar_t path[MAX_PATH];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length + 1 + fileName.size() >= MAX_PATH) return nullptr;
  path[length] = L'\\';
  *std::copy(fileName.begin(), fileName.end(), path + length + 1) = L'\0';
  return LoadLibraryW(path);
}
