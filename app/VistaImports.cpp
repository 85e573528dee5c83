// A program that Windows XP refuses to start, for the test that the import
// check can fail: it imports a function that XP's kernel32 lacks by ReactOS's
// own flags, and one that ReactOS exports unflagged although Windows has it
// only since Vista.
#include <windows.h>

// Vista's, so Windows XP's headers, which the build uses, do not declare them.
extern "C" __declspec(dllimport) ULONGLONG WINAPI GetTickCount64();
extern "C" __declspec(dllimport) void WINAPI InitializeConditionVariable(void* condition);

int wmain() {
  void* condition = nullptr;
  InitializeConditionVariable(&condition);
  return static_cast<int>(GetTickCount64() % 2);
}
