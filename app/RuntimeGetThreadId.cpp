// GetThreadId for the C++ runtime of GCC 13 and later, whose thread layer
// (libgcc's, which the runtime's exception pool locks with) tells two threads
// apart with it, in one piece with the locks the program does use. Windows XP's
// kernel32 has no GetThreadId and would refuse to start a program that
// imports it. The program never compares threads: the runtime's call finds the
// system's function here, at the time of the call, and on Windows XP, which
// has none, ends the program there.
#include <windows.h>

#include <cstdlib>

#if defined(__i386__) && __GNUC__ >= 13
namespace {

DWORD WINAPI ThreadIdOfTheSystem(HANDLE thread) {
  using GetThreadIdFunction = DWORD(WINAPI*)(HANDLE);
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetThreadId");
  if (found == nullptr) std::abort();
  return reinterpret_cast<GetThreadIdFunction>(reinterpret_cast<void (*)()>(found))(thread);
}

}  // namespace

// The runtime calls GetThreadId through the import's address, which the
// linker takes from here in place of kernel32's import.
extern "C" DWORD(WINAPI* const runtimeGetThreadIdImport)(HANDLE) __asm__("__imp__GetThreadId@4") =
    &ThreadIdOfTheSystem;
#endif
