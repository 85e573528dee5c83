// A program that Windows XP refuses to start, for the test that the import
// check can fail: it imports a function that XP's kernel32 lacks by ReactOS's
// own flags, one that ReactOS exports unflagged although Windows has it only
// since Vista, and one that Windows has only since Server 2003 and Vista.
// Vista's functions, so declared by Vista's headers whatever level the build
// gives the others.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#include <windows.h>

int wmain() {
  CONDITION_VARIABLE condition;
  InitializeConditionVariable(&condition);
  return static_cast<int>((GetTickCount64() + GetThreadId(GetCurrentThread())) % 2);
}
