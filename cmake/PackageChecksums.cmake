# Run by CPack once the package is made: the SHA-256 of the program and of
# each package, printed and written beside the packages as SHA256SUMS in
# sha256sum's format, to publish with the download.
file(SHA256 "${CPACK_TORUGA_PROGRAM}" program_sum)
message(STATUS "TorugaEdit.exe SHA-256: ${program_sum}")
set(sums "${program_sum}  TorugaEdit.exe\n")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(SHA256 "${package}" package_sum)
  get_filename_component(package_name "${package}" NAME)
  get_filename_component(package_folder "${package}" DIRECTORY)
  message(STATUS "${package_name} SHA-256: ${package_sum}")
  string(APPEND sums "${package_sum}  ${package_name}\n")
endforeach()
file(WRITE "${package_folder}/SHA256SUMS" "${sums}")
