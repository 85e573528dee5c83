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
