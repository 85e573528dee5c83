# Run by CPack once the package is made: the SHA-256 of the program and of
# each package, to publish beside the download.
file(SHA256 "${CPACK_TORUGA_PROGRAM}" program_sum)
message(STATUS "TorugaEdit.exe SHA-256: ${program_sum}")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(SHA256 "${package}" package_sum)
  get_filename_component(package_name "${package}" NAME)
  message(STATUS "${package_name} SHA-256: ${package_sum}")
endforeach()
