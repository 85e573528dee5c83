# Cross-compiles for Windows with Debian's mingw-w64, win32 thread model: its
# runtime calls only what Windows XP has (GCC 13 and later's, but for the
# calls of Vista's that the build keeps out: see runtime/RuntimeFixes.cpp),
# where the posix model's thread library asks for
# Vista's GetTickCount64 and XP refuses to start the program.
# TORUGA_WINDOWS_ARCH picks the target: i686, the shipped 32-bit program that
# runs on every Windows and in every Wine prefix, or x86_64.
set(TORUGA_WINDOWS_ARCH i686 CACHE STRING "Windows target: i686 or x86_64")
set_property(CACHE TORUGA_WINDOWS_ARCH PROPERTY STRINGS i686 x86_64)
if(NOT TORUGA_WINDOWS_ARCH MATCHES "^(i686|x86_64)$")
  message(FATAL_ERROR "TORUGA_WINDOWS_ARCH must be i686 or x86_64, not ${TORUGA_WINDOWS_ARCH}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TORUGA_WINDOWS_ARCH)
set(triplet ${TORUGA_WINDOWS_ARCH}-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TORUGA_WINDOWS_ARCH})
set(CMAKE_C_COMPILER ${triplet}-gcc-win32)
set(CMAKE_CXX_COMPILER ${triplet}-g++-win32)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
