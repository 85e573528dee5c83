#!/usr/bin/env bash
# Builds the Release cross build in build/ and runs the benchmark under Wine on
# a virtual display of its own: the editor against a bare window of the same
# layout, and its operations against the same file calls made directly. Prints
# the table; the last line sums it up. Exits non-zero if the run fails.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

# The build's Wine session, taken before anything is built: a run in this
# build that holds it already (a ctest) makes the benchmark stop at once,
# naming that run.
session=tools/wine/session.sh
bash $session start "$PWD/build" >/dev/null
trap 'bash $session stop "$PWD/build"' EXIT

cmake --preset windows >/dev/null
cmake --build --preset bench

# The shipped program runs the system's file dialog, whose function it looks
# up by name in comdlg32.dll, and never reads its command line; only the
# benchmark's copy of it does.
imports=$(i686-w64-mingw32-objdump -p build/app/TorugaEdit.exe)
if ! grep -qaw GetOpenFileNameW build/app/TorugaEdit.exe || grep -qw __wargv <<<"$imports"; then
  echo "bench: build/app/TorugaEdit.exe is not the shipped program" >&2
  exit 1
fi

bash $session start-server "$PWD/build" "$PWD/build/wineprefix" win64 >/dev/null

echo "== benchmark ($(nproc) cores, $(WINEDEBUG=-all wine --version 2>/dev/null))"
build/wine-run.sh build/bench/Bench.exe
