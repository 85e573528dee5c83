# Tests of the Windows build run under Wine, in prefixes of their own inside
# the build folder. The wrappers are generated here so that no machine path
# enters the sources.
function(toruga_wine_wrapper wrapper prefix arch)
  set(TORUGA_WINEPREFIX ${prefix})
  set(TORUGA_WINEARCH ${arch})
  configure_file(${CMAKE_SOURCE_DIR}/tools/wine/wine-run.sh.in ${wrapper}
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

toruga_wine_wrapper(${CMAKE_BINARY_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix win64)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
# A 32-bit prefix, as many players set up the game, for the tests that run
# the editor there (toruga_add_test IN_32_BIT_PREFIX).
toruga_wine_wrapper(${CMAKE_BINARY_DIR}/wine-run-win32.sh ${CMAKE_BINARY_DIR}/wineprefix-win32 win32)
set(TORUGA_WINE_RUN_32_BIT_PREFIX ${CMAKE_BINARY_DIR}/wine-run-win32.sh)

# The Wine session as CTest fixtures, so that any selection of tests runs
# from a plain shell and leaves nothing running: a virtual display, and on it
# each prefix's server with its keeper, started before the first test that
# needs them and stopped after the last.
set(wine_session bash ${PROJECT_SOURCE_DIR}/tools/wine/session.sh)
add_test(NAME WineSession.StartDisplay COMMAND ${wine_session} start-display ${CMAKE_BINARY_DIR})
add_test(NAME WineSession.StopDisplay COMMAND ${wine_session} stop-display ${CMAKE_BINARY_DIR})
set_tests_properties(WineSession.StartDisplay PROPERTIES FIXTURES_SETUP wine-display)
set_tests_properties(WineSession.StopDisplay PROPERTIES FIXTURES_CLEANUP wine-display)
foreach(arch win64 win32)
  if(arch STREQUAL win64)
    set(wrapper ${CMAKE_BINARY_DIR}/wine-run.sh)
    set(prefix ${CMAKE_BINARY_DIR}/wineprefix)
  else()
    set(wrapper ${TORUGA_WINE_RUN_32_BIT_PREFIX})
    set(prefix ${CMAKE_BINARY_DIR}/wineprefix-win32)
  endif()
  add_test(NAME WineSession.StartServer.${arch} COMMAND ${wine_session} start-server ${prefix} ${wrapper})
  add_test(NAME WineSession.StopServer.${arch} COMMAND ${wine_session} stop-server ${prefix})
  set_tests_properties(WineSession.StartServer.${arch} PROPERTIES
    FIXTURES_SETUP wine-${arch} FIXTURES_REQUIRED wine-display TIMEOUT 300)
  set_tests_properties(WineSession.StopServer.${arch} PROPERTIES
    FIXTURES_CLEANUP wine-${arch} FIXTURES_REQUIRED wine-display)
endforeach()
# What a test that runs programs in the build's prefixes requires. One
# fixture each: a fixture's display comes with its server, and goes after it.
set(TORUGA_WINE_FIXTURE wine-win64)
set(TORUGA_WINE_32_BIT_FIXTURE wine-win32)
