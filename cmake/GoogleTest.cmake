# GoogleTest: an installed one for the build's target where there is one
# (Debian's libgtest-dev for the host), otherwise built here from its sources
# (Debian's copy by default), as for the Windows programs.
find_package(GTest QUIET)
if(NOT TARGET GTest::gtest_main)
  set(TORUGA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built where no GoogleTest is installed")
  if(NOT EXISTS ${TORUGA_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest: install it, or set TORUGA_GOOGLETEST_SOURCE to its sources")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TORUGA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(WIN32)
    # Our own of GoogleTest's platform header, for the win32 thread model.
    target_include_directories(gtest BEFORE PUBLIC ${PROJECT_SOURCE_DIR}/testing/googletest)
  endif()
endif()
