# cmake -DOUTPUT_DIR=... -P <build>/package.cmake, which sets BUILD_DIR,
# SOURCE_DIR, PACKAGE_NAME and LINK_MAP and includes this script.
# The release package in OUTPUT_DIR: PACKAGE_NAME.zip with what the build
# installs and NOTICES.txt, the licences of what the link whose map is
# LINK_MAP took into the program, in one folder of that name, and SHA256SUMS
# beside it with the SHA-256 of the program and of the zip in sha256sum's
# format, both printed.
# The zip is the same bytes from every build of the same sources: its file
# times are the time SOURCE_DATE_EPOCH gives when it is set, else that of the
# sources' commit; outside a git checkout (sources from an archive) without
# SOURCE_DATE_EPOCH, 1980-01-01 00:00, the earliest a zip holds.
foreach(setting BUILD_DIR SOURCE_DIR PACKAGE_NAME LINK_MAP OUTPUT_DIR)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "The package step needs ${setting}: cmake -DOUTPUT_DIR=... -P <build>/package.cmake")
  endif()
endforeach()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
  set(epoch_source "SOURCE_DATE_EPOCH")
elseif(EXISTS ${SOURCE_DIR}/.git)
  # A checkout whose commit git cannot read must not fall back to another
  # time: its zip would differ from every rebuild's.
  execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(epoch_source "the commit")
else()
  set(epoch 315532800)
  set(epoch_source "1980-01-01, the earliest a zip holds (no git checkout, no SOURCE_DATE_EPOCH)")
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "The package's time is not a number of seconds: \"${epoch}\" (from ${epoch_source})")
endif()
message(STATUS "The package's file times: from ${epoch_source}")

set(staging ${OUTPUT_DIR}/staging)
set(zip ${OUTPUT_DIR}/${PACKAGE_NAME}.zip)
file(REMOVE_RECURSE ${staging})
file(REMOVE ${zip} ${OUTPUT_DIR}/SHA256SUMS)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staging}/${PACKAGE_NAME}
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/make_notices.py ${LINK_MAP}
    ${staging}/${PACKAGE_NAME}/NOTICES.txt
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/make_zip.py ${staging} ${zip} ${epoch}
  COMMAND_ERROR_IS_FATAL ANY)

# The program's sum is that of the copy in the zip, which players unpack.
set(sums "")
foreach(file ${staging}/${PACKAGE_NAME}/TorugaEdit.exe ${zip})
  file(SHA256 ${file} sum)
  get_filename_component(name ${file} NAME)
  message(STATUS "${name} SHA-256: ${sum}")
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${OUTPUT_DIR}/SHA256SUMS "${sums}")
file(REMOVE_RECURSE ${staging})
