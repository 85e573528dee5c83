# Tests of the Windows build run under Wine, in prefixes of their own inside
# the build folder, in the build's Wine session (session.sh). The wrappers
# are generated here so that no machine path enters the sources.
set(TORUGA_WINE_HOME ${CMAKE_CURRENT_LIST_DIR})
function(toruga_wine_wrapper wrapper prefix arch)
  set(TORUGA_WINEPREFIX ${prefix})
  set(TORUGA_WINEARCH ${arch})
  configure_file(${TORUGA_WINE_HOME}/wine-run.sh.in ${wrapper}
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

toruga_wine_wrapper(${CMAKE_BINARY_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix win64)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
# A 32-bit prefix, as many players set up the game, for the tests that run
# the editor there (toruga_add_test IN_32_BIT_PREFIX).
toruga_wine_wrapper(${CMAKE_BINARY_DIR}/wine-run-win32.sh ${CMAKE_BINARY_DIR}/wineprefix-win32 win32)
set(TORUGA_WINE_RUN_32_BIT_PREFIX ${CMAKE_BINARY_DIR}/wine-run-win32.sh)

# The Wine session as CTest fixtures, so that any selection of tests runs
# from a plain shell and leaves nothing running: the session with its virtual
# display, and on it each prefix's server with its keeper, started before the
# first test that needs them and stopped after the last. Every test that runs
# Wine requires the session, so a second run in this build is refused as a
# whole rather than meeting the first one's programs in a prefix.
set(wine_session bash ${TORUGA_WINE_HOME}/session.sh)
add_test(NAME WineSession.Start COMMAND ${wine_session} start ${CMAKE_BINARY_DIR})
add_test(NAME WineSession.Stop COMMAND ${wine_session} stop ${CMAKE_BINARY_DIR})
set_tests_properties(WineSession.Start PROPERTIES FIXTURES_SETUP wine-session)
set_tests_properties(WineSession.Stop PROPERTIES FIXTURES_CLEANUP wine-session)
foreach(arch win64 win32)
  if(arch STREQUAL win64)
    set(prefix ${CMAKE_BINARY_DIR}/wineprefix)
  else()
    set(prefix ${CMAKE_BINARY_DIR}/wineprefix-win32)
  endif()
  add_test(NAME WineSession.StartServer.${arch} COMMAND ${wine_session} start-server ${CMAKE_BINARY_DIR} ${prefix} ${arch})
  add_test(NAME WineSession.StopServer.${arch} COMMAND ${wine_session} stop-server ${CMAKE_BINARY_DIR} ${prefix})
  set_tests_properties(WineSession.StartServer.${arch} PROPERTIES
    FIXTURES_SETUP wine-${arch} FIXTURES_REQUIRED wine-session TIMEOUT 300)
  set_tests_properties(WineSession.StopServer.${arch} PROPERTIES
    FIXTURES_CLEANUP wine-${arch} FIXTURES_REQUIRED wine-session)
endforeach()
# What a test that runs programs in the build's prefixes requires. One
# fixture each: a prefix's server comes with the session, and goes before it.
set(TORUGA_WINE_SESSION_FIXTURE wine-session)
set(TORUGA_WINE_FIXTURE wine-win64)
set(TORUGA_WINE_32_BIT_FIXTURE wine-win32)
