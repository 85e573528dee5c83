// For the planting test: a DLL that only records that it ran. Copied under the
// name of a DLL that a program or the system loads by name, it appends its
// own path and a line break (UTF-16) to planted-dlls-ran.txt in its folder
// when a process takes it in. It lets the load go on, so that one run records
// every planted DLL taken in, not only the first. Built without the C
// runtime: it imports kernel32 alone, which no test plants.
#include <windows.h>

namespace {

constexpr wchar_t kRecordName[] = L"planted-dlls-ran.txt";
constexpr DWORD kRecordNameLength = sizeof kRecordName / sizeof(wchar_t);  // with its null
// The test's folders lie well within this.
constexpr DWORD kLongestPath = 4096;

// Static, not on the stack: the stack's probe is in the C runtime.
wchar_t ownPath[kLongestPath];
wchar_t recordPath[kLongestPath];

void Record(HINSTANCE self) {
  const DWORD length = GetModuleFileNameW(self, ownPath, kLongestPath - kRecordNameLength);
  if (length == 0) return;
  DWORD folderLength = length;
  while (folderLength > 0 && ownPath[folderLength - 1] != L'\\') --folderLength;
  lstrcpynW(recordPath, ownPath, static_cast<int>(folderLength) + 1);
  lstrcatW(recordPath, kRecordName);
  const HANDLE file = CreateFileW(recordPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  ownPath[length] = L'\n';
  DWORD written = 0;
  WriteFile(file, ownPath, (length + 1) * sizeof(wchar_t), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) Record(self);
  return TRUE;
}
