# toruga_flags: the compile flags of the project's own code, which each of its
# targets links (toruga_add_program, toruga_add_test and every library of
# ours). GoogleTest, which is not ours, keeps its own.
add_library(toruga_flags INTERFACE)
# GCC and clang, the compilers the project is built with, share these flags.
set(gnu_like $<CXX_COMPILER_ID:GNU,Clang>)
target_compile_options(toruga_flags INTERFACE $<${gnu_like}:-Wall> $<${gnu_like}:-Wextra> $<${gnu_like}:-Wshadow>)
# A warning in our own code fails the build.
option(TORUGA_WERROR "Treat warnings in the project's code as errors" ON)
if(TORUGA_WERROR)
  target_compile_options(toruga_flags INTERFACE $<${gnu_like}:-Werror>)
endif()

if(WIN32)
  # Windows XP's window system headers (WINVER), which leave undeclared much
  # of what later Windows adds to user32 and gdi32, though not all of it
  # (mingw-w64 declares SetProcessDPIAware whatever WINVER says); what later
  # Windows adds is looked up or defined where the program uses it. The rest
  # is at Vista's level (_WIN32_WINNT) only because GCC 13 and later's C++20
  # headers for the win32 thread model need the condition variables their
  # thread layer declares from Vista on. So the headers keep nothing out for
  # certain: that the program imports nothing Windows XP lacks is held by the
  # import test (program-file/WindowsXpImportsTest.sh).
  target_compile_definitions(toruga_flags INTERFACE
    UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0600 WINVER=0x0501)
  # Lets the linker drop the unused parts of our code.
  target_compile_options(toruga_flags INTERFACE -ffunction-sections -fdata-sections)
  # A function-local static is set up without a lock: the program has one
  # thread (its windows, hooks and callbacks all run on it) and starts no
  # other, and the tests drive it from one thread each. The runtime's lock for
  # them waits on a condition variable, which GCC 13 and later's win32 thread
  # model imports from Vista's kernel32, and Windows XP would not start the
  # program (runtime/RuntimeFixes.cpp has every such mend).
  target_compile_options(toruga_flags INTERFACE -fno-threadsafe-statics)
endif()
