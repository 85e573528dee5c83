// The entry of every Windows test program: GoogleTest's, and then a wait until
// every other thread of the program has started. GoogleTest starts a thread
// that waits for the main thread to end; Wine's 32-bit side now and then dies
// of a SIGSEGV when it ends a program while another thread of it is still
// being started, as after a test of a millisecond.
#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include "platform/system/ScopedHandles.h"

namespace {

constexpr int kWaits = 1000;
constexpr DWORD kWaitMilliseconds = 1;

// Threads that have started and not yet ended, the main thread left out.
volatile LONG runningThreads = 0;

// The loader calls it in each thread as the thread starts, before the
// thread's own function, and as it ends.
void NTAPI CountRunningThreads(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_THREAD_ATTACH) InterlockedIncrement(&runningThreads);
  if (reason == DLL_THREAD_DETACH) InterlockedDecrement(&runningThreads);
}

LONG OtherThreadsOfThisProcess() {
  const ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!snapshot.IsValid()) return 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  LONG count = 0;
  for (BOOL found = Thread32First(snapshot, &entry); found; found = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId() && entry.th32ThreadID != GetCurrentThreadId()) ++count;
  }
  return count;
}

}  // namespace

// The executable's thread callbacks, which the C runtime's table of them takes in.
extern "C" __attribute__((used, section(".CRT$XLT"))) const PIMAGE_TLS_CALLBACK kCountRunningThreads =
    CountRunningThreads;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  for (int wait = 0; wait < kWaits && runningThreads < OtherThreadsOfThisProcess(); ++wait) Sleep(kWaitMilliseconds);
  return result;
}
