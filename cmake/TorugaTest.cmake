# toruga_add_test(NAME SOURCES... [LIBS libs...] [LABELS labels...]
#                 [LOCKS resources...] [FIXTURES fixtures...] [SERIAL]
#                 [IN_32_BIT_PREFIX])
# One GoogleTest executable; each test case becomes a CTest test. Under the
# Windows toolchain the tests run through the Wine wrapper (the emulator).
# LOCKS names shared state (the game's registry key, the foreground window)
# that tests of different executables must not touch at the same time.
# FIXTURES names CTest fixtures whose setup must run before every test.
# IN_32_BIT_PREFIX runs the tests in the build's 32-bit Wine prefix.
function(toruga_add_test name)
  cmake_parse_arguments(T "SERIAL;IN_32_BIT_PREFIX" "" "SOURCES;LIBS;LABELS;LOCKS;FIXTURES" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  if(T_IN_32_BIT_PREFIX)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${TORUGA_WINE_RUN_32_BIT_PREFIX})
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
  if(T_FIXTURES)
    list(APPEND props FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 120 ${props})
endfunction()
