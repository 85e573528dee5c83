// What the static C++ runtime of mingw-w64's GCC needs mended in the Windows
// programs, for each GCC the program is built with:
//
// | mended                  | GCC   | what                                                  | guarded by                 |
// |-------------------------|-------|-------------------------------------------------------|----------------------------|
// | strings made in program | 13-15 | std::wstring's _M_replace_cold, left to the runtime,  | ProgramFileFitsTheCap      |
// | (StringsInProgram.h)    |       | brings the runtime's whole copy of the class: 27 KB   |                            |
// |                         | 16    | both string classes left to the runtime: the tests do | the build (the tests' and  |
// |                         |       | not link (a -Os caller calls a unified constructor    | the tour's link), and      |
// |                         |       | the runtime does not export), the program grows 26 KB | ProgramFileFitsTheCap      |
// | statics without a lock  | 13-   | the lock of a function-local static waits on Vista's  | ProgramImportsOnlyWhat...  |
// | (-fno-threadsafe-statics|       | condition variables                                   | WindowsXpExports           |
// | in the project's flags) |       |                                                       |                            |
// | GetThreadId, below      | 13-   | libgcc's thread layer imports Vista's GetThreadId     | ProgramImportsOnlyWhat...  |
// |                         |       |                                                       | WindowsXpExports           |
// | random_device, below    | 13-   | the old string's copy brings random_device, which     | ProgramFileFitsTheCap      |
// |                         |       | brings system_error: 15 KB with GCC 14 and with 16    |                            |
//
// GCC 12 needs none of them: its C++20 headers make both string classes in the
// program, its thread layer calls only what Windows XP has.
#include <windows.h>

#include <cstdlib>

#if defined(__i386__) && __GNUC__ >= 13
namespace {

// libgcc's thread layer (which the runtime's exception pool locks with) tells
// two threads apart with GetThreadId, in one piece with the locks the program
// does use. Windows XP's kernel32 has no GetThreadId and would refuse to start
// a program that imports it. The program never compares threads: the call
// finds the system's function here, at the time of the call, and on Windows
// XP, which has none, ends the program there.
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

#if defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 13
#include <random>

// The runtime's copy-on-write string, which its exceptions carry their text in,
// holds random_device's constructor for a text of that kind, and so brings the
// runtime's random_device, and with it system_error. The program has no
// random_device: made here, the runtime's stays out.
void std::random_device::_M_init(const char*, std::size_t) { std::abort(); }
#endif
