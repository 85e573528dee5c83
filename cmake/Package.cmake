# The release package a maintainer uploads and a player downloads:
# TorugaEdit-<release>-win32.zip with the program, its licence, the notices
# of the runtime linked into it, both guides and their pictures, and
# SHA256SUMS beside it (cmake --build build --target package, into
# build/package). The same sources give the same zip, byte for byte.
install(TARGETS TorugaEdit RUNTIME DESTINATION .)
install(FILES LICENSE README.md README.ja.md DESTINATION .)
install(DIRECTORY docs DESTINATION . FILES_MATCHING PATTERN "*.png")
# The link's map names every file the program took code from, which the
# package step traces to the packages whose licences it carries. The map
# changes nothing in the program.
set(link_map ${CMAKE_BINARY_DIR}/app/TorugaEdit.map)
target_link_options(TorugaEdit PRIVATE LINKER:-Map=${link_map})

if(TORUGA_WINDOWS_ARCH STREQUAL i686)
  set(windows_kind win32)
else()
  set(windows_kind win64)
endif()
set(package_name TorugaEdit-${TORUGA_RELEASE}-${windows_kind})
# The package step with this build's settings, for the target below and for
# the tests, each of which names its own folder: cmake -DOUTPUT_DIR=... -P
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package.cmake @ONLY CONTENT [[
set(BUILD_DIR "@CMAKE_BINARY_DIR@")
set(SOURCE_DIR "@PROJECT_SOURCE_DIR@")
set(PACKAGE_NAME "@package_name@")
set(LINK_MAP "@link_map@")
include("@CMAKE_CURRENT_LIST_DIR@/MakePackage.cmake")
]])
# CMake keeps the name package for CPack while a build folder holds CPack's
# settings, which builds that packaged with CPack left behind.
file(REMOVE ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
add_custom_target(package
  COMMAND ${CMAKE_COMMAND} -DOUTPUT_DIR=${CMAKE_BINARY_DIR}/package -P ${CMAKE_BINARY_DIR}/package.cmake
  COMMENT "Packaging ${package_name}.zip"
  VERBATIM)
add_dependencies(package TorugaEdit)

add_test(NAME PackageHoldsTheProgramAndBothGuides
  COMMAND bash ${PROJECT_SOURCE_DIR}/app/PackageTest.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${windows_kind} ${CMAKE_CXX_COMPILER})
