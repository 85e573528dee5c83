# The release package a maintainer uploads and a player downloads:
# TorugaEdit-<release>-win32.zip with the program, both guides and their
# pictures (cmake --build build --target package). The package step prints
# the SHA-256 of the program and of the zip and writes them into SHA256SUMS
# beside the zip; anyone can compare them with a build of their own.
install(TARGETS TorugaEdit RUNTIME DESTINATION .)
install(FILES README.md README.ja.md DESTINATION .)
install(DIRECTORY docs DESTINATION . FILES_MATCHING PATTERN "*.png")

if(TORUGA_WINDOWS_ARCH STREQUAL i686)
  set(windows_kind win32)
else()
  set(windows_kind win64)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME TorugaEdit)
set(CPACK_PACKAGE_VERSION ${TORUGA_RELEASE})
set(package_name TorugaEdit-${TORUGA_RELEASE}-${windows_kind})
set(CPACK_PACKAGE_FILE_NAME ${package_name})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_TORUGA_PROGRAM ${CMAKE_BINARY_DIR}/app/TorugaEdit.exe)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageChecksums.cmake)
include(CPack)

add_test(NAME PackageHoldsTheProgramAndBothGuides
  COMMAND bash ${PROJECT_SOURCE_DIR}/app/PackageTest.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${package_name})
