#!/usr/bin/env bash
# Builds the Release cross build in build/ and runs the benchmark under Wine on
# a virtual display of its own: the editor against a bare window of the same
# layout, and its operations against the same file calls made directly. Prints
# the table; the last line sums it up. Exits non-zero if the run fails.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target Bench

# The shipped program runs the system's file dialog and never reads its
# command line; only the benchmark's copy of it does.
imports=$(x86_64-w64-mingw32-objdump -p build/app/TorugaEdit.exe)
if ! grep -qw GetOpenFileNameW <<<"$imports" || grep -qw __wargv <<<"$imports"; then
  echo "bench: build/app/TorugaEdit.exe is not the shipped program" >&2
  exit 1
fi

source tools/virtual-display.sh
start_virtual_display
cleanup() {
  WINEPREFIX="$root/build/wineprefix" wineserver -k 2>/dev/null || true
  kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
}
trap cleanup EXIT

echo "== benchmark ($(nproc) cores, $(WINEDEBUG=-all wine --version 2>/dev/null))"
build/wine-run.sh build/bench/Bench.exe
