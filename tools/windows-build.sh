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

# Starts the display; the build prefix's wineserver and the display stop when
# the calling script exits.
start_wine_session() {
  source tools/virtual-display.sh
  start_virtual_display
  WINE_SESSION_PREFIX=$PWD/build/wineprefix
  trap stop_wine_session EXIT
}

stop_wine_session() {
  WINEPREFIX="$WINE_SESSION_PREFIX" wineserver -k 2>/dev/null || true
  kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
}
