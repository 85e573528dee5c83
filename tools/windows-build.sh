# Sourced from the project's root by run.sh, test.sh and bench.sh: the one
# Windows build in build/, and a virtual display for the build's Wine prefix.

# Configures and builds the Release cross build; with targets, only those.
build_for_windows() {
  cmake -S . -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build build -j "$(nproc)" "${targets[@]}"
}

# Starts the display; the servers of the build's prefixes (64-bit and 32-bit)
# and the display stop when the calling script exits.
start_wine_session() {
  source tools/virtual-display.sh
  start_virtual_display
  WINE_SESSION_BUILD=$PWD/build
  trap stop_wine_session EXIT
}

stop_wine_session() {
  local prefix
  source tools/wine/env.sh
  for prefix in "$WINE_SESSION_BUILD"/wineprefix*/; do
    stop_wine_server "${prefix%/}"
  done
  stop_virtual_display
}
