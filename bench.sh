#!/usr/bin/env bash
# Builds the Release cross build in build/ and runs the benchmark under Wine on
# a virtual display of its own: the editor against a bare window of the same
# layout, and its operations against the same file calls made directly. Prints
# the table; the last line sums it up. Exits 0 when every figure and the soak
# were measured, whether or not each met its target ("NO" in the table); 1
# when the build failed or any figure or the soak could not be measured.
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
# A Wine program whose server goes away ends with 0 all the same: the run
# is whole only when the benchmark's summary line came last.
output=build/bench/last-run.txt
status=0
build/wine-run.sh build/bench/Bench.exe | tee "$output" || status=$?
if [ "$status" -ne 0 ] || ! tail -n 1 "$output" | grep -q '^bench: startup '; then
  echo "bench: the run ended (status $status) before its last figure was measured" >&2
  exit 1
fi
