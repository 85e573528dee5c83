# toruga_add_test(NAME SOURCES... [LIBS libs...] [LABELS labels...]
#                 [LOCKS resources...] [FIXTURE fixture] [TIMEOUT seconds]
#                 [SERIAL] [IN_32_BIT_PREFIX] [COST seconds])
# One GoogleTest executable; each test case becomes a CTest test. Under the
# Windows toolchain the tests run through the Wine wrapper (the emulator),
# on the display and in the prefix of the Wine session's fixtures; their
# list is made when they are built, so listing the tests runs nothing.
# LOCKS names shared state (the game's registry key, the foreground window)
# that tests of different executables must not touch at the same time.
# FIXTURE names a CTest fixture whose setup must run before every test; under
# Wine its setup and cleanup require the Wine session's fixture in the
# tests' place, which so comes up before them and goes after them.
# TIMEOUT gives each test that many seconds instead of 120.
# IN_32_BIT_PREFIX runs the tests in the build's 32-bit Wine prefix.
# COST is about how long each test takes: CTest starts the costliest first
# where no earlier run has timed them (a fresh build), so that long tests
# that share a lock do not run one after another at the end.
# Without TORUGA_LIST_TESTS_UNDER_WINE the Windows test programs are built but
# not listed, so their tests are not in CTest's list: for a system on which
# Wine cannot be installed.
option(TORUGA_LIST_TESTS_UNDER_WINE "List each Windows test program's tests as it is built, by running it under Wine" ON)
if(CMAKE_CROSSCOMPILING AND NOT TORUGA_LIST_TESTS_UNDER_WINE)
  message(STATUS "The Windows test programs are built, their tests left for a build with Wine: listing them runs them under Wine (TORUGA_LIST_TESTS_UNDER_WINE is OFF)")
endif()
function(toruga_add_test name)
  cmake_parse_arguments(T "SERIAL;IN_32_BIT_PREFIX" "FIXTURE;TIMEOUT;COST" "SOURCES;LIBS;LABELS;LOCKS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  # Under Windows our own entry, which waits for the program's threads to
  # start before it ends (testing/TestMain.cpp).
  if(WIN32)
    target_link_libraries(${name} PRIVATE ${T_LIBS} test_main toruga_flags)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main toruga_flags)
  endif()
  if(CMAKE_CROSSCOMPILING AND NOT TORUGA_LIST_TESTS_UNDER_WINE)
    return()
  endif()
  set(fixture ${T_FIXTURE})
  if(CMAKE_CROSSCOMPILING)
    if(T_IN_32_BIT_PREFIX)
      set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${TORUGA_WINE_RUN_32_BIT_PREFIX})
      set(wine_fixture ${TORUGA_WINE_32_BIT_FIXTURE})
    else()
      set(wine_fixture ${TORUGA_WINE_FIXTURE})
    endif()
    if(NOT fixture)
      set(fixture ${wine_fixture})
    endif()
  endif()
  set(timeout 120)
  if(T_TIMEOUT)
    set(timeout ${T_TIMEOUT})
  endif()
  set(props "")
  if(T_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if(T_LOCKS)
    list(APPEND props RESOURCE_LOCK "${T_LOCKS}")
  endif()
  if(T_COST)
    list(APPEND props COST ${T_COST})
  endif()
  if(fixture)
    list(APPEND props FIXTURES_REQUIRED ${fixture})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 300
    PROPERTIES TIMEOUT ${timeout} ${props})
endfunction()

# toruga_add_program(NAME SOURCES... [WIN32] [SHIPPED] [LIBS libs...])
# One program. Under the Windows toolchain its entry takes the wide command
# line (wmain or wWinMain); WIN32 makes it a window program. SHIPPED strips it
# and lets the linker drop what it never calls, as for the program we ship.
# A shipped program also ends on an uncaught exception by abort() itself:
# the C++ runtime's verbose handler would print the exception's type to a
# console a window program does not have, and brings the runtime's name
# demangler (about 60 KB) for it. Every exception of ours is caught where its
# event is delivered, so the handler is for faults only.
function(toruga_add_program name)
  cmake_parse_arguments(P "WIN32;SHIPPED" "" "SOURCES;LIBS" ${ARGN})
  set(kind "")
  if(P_WIN32)
    set(kind WIN32)
  endif()
  add_executable(${name} ${kind} ${P_SOURCES} ${P_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${P_LIBS} toruga_flags)
  if(WIN32)
    target_link_options(${name} PRIVATE -municode)
  endif()
  if(P_SHIPPED)
    target_link_options(${name} PRIVATE -s -Wl,--gc-sections)
    if(WIN32)
      # 32-bit Windows symbols carry a leading underscore.
      set(symbol_prefix "")
      if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(symbol_prefix "_")
      endif()
      target_link_options(${name} PRIVATE
        "-Wl,--defsym,${symbol_prefix}_ZN9__gnu_cxx27__verbose_terminate_handlerEv=${symbol_prefix}abort")
    endif()
  endif()
endfunction()
