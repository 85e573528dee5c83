# Programs the Windows build runs on the host, at build or test time, built by
# a native configuration of this project inside the build folder, so that
# they use the program's own code: the bare window's table from the form
# file, and where the full-disk fixture's save has its hole.
# The host compilers are the ones this build is given (the presets name
# them), found once and kept in the cache.
find_program(TORUGA_HOST_C_COMPILER NAMES cc gcc clang REQUIRED NO_CMAKE_FIND_ROOT_PATH
  DOC "C compiler of the host tools")
find_program(TORUGA_HOST_CXX_COMPILER NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH
  DOC "C++ compiler of the host tools")
include(ExternalProject)
set(host ${CMAKE_BINARY_DIR}/host)
set(TORUGA_MAKE_BARE_FORM ${host}/bench/bare-form/MakeBareForm)
set(TORUGA_FULL_DISK_LAYOUT ${host}/testing/FullDiskLayout)
ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host}
  CMAKE_ARGS -DTORUGA_NATIVE=ON -DCMAKE_BUILD_TYPE=Release -G Ninja
    -DCMAKE_C_COMPILER=${TORUGA_HOST_C_COMPILER} -DCMAKE_CXX_COMPILER=${TORUGA_HOST_CXX_COMPILER}
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target MakeBareForm FullDiskLayout
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${TORUGA_MAKE_BARE_FORM} ${TORUGA_FULL_DISK_LAYOUT}
  INSTALL_COMMAND "")
