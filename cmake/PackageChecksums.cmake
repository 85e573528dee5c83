# Run by CPack once the package is made: the SHA-256 of the program and of
# each package, printed and written beside the packages as SHA256SUMS in
# sha256sum's format, to publish with the download.
file(SHA256 "${CPACK_TORUGA_PROGRAM}" program_sum)
message(STATUS "TorugaEdit.exe SHA-256: ${program_sum}")
set(sums "${program_sum}  TorugaEdit.exe\n")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(SHA256 "${package}" package_sum)
  get_filename_component(package_name "${package}" NAME)
  message(STATUS "${package_name} SHA-256: ${package_sum}")
  string(APPEND sums "${package_sum}  ${package_name}\n")
endforeach()
# Written straight into the package folder: CPack runs this script before it
# copies the packages there.
file(WRITE "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS" "${sums}")
