// For the end-to-end tests: another program that changes a save the ways a
// game may when it saves, each in one run:
//
//   SaveChanger write PATH OFFSET WORD   opens the file for itself alone and
//                                        writes the word there, low byte first
//   SaveChanger replace PATH NEW         renames the file NEW over PATH
//   SaveChanger delete PATH
//
// It ends with 0 when the step worked, otherwise with the system's error code
// (2 for wrong arguments).
#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <string_view>

#include "testing/WordWrite.h"

namespace {

DWORD WriteWord(const wchar_t* path, const wchar_t* offsetText, const wchar_t* wordText) {
  const HANDLE file =
      CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  const DWORD error = WriteWordAt(file, static_cast<LONG>(std::wcstol(offsetText, nullptr, 10)),
                                  static_cast<std::uint16_t>(std::wcstoul(wordText, nullptr, 10)));
  CloseHandle(file);
  return error;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring_view step = argc > 1 ? argv[1] : L"";
  if (step == L"write" && argc == 5) return static_cast<int>(WriteWord(argv[2], argv[3], argv[4]));
  if (step == L"replace" && argc == 4) {
    return MoveFileExW(argv[3], argv[2], MOVEFILE_REPLACE_EXISTING) ? 0 : static_cast<int>(GetLastError());
  }
  if (step == L"delete" && argc == 3) return DeleteFileW(argv[2]) ? 0 : static_cast<int>(GetLastError());
  return 2;
}
