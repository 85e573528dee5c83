#!/usr/bin/env bash
# Builds everything and runs every test: the portable code natively with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer, with a minute of
# fuzzing of text to integer, then the Windows build under Wine on a virtual
# display. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

jobs=$(nproc)
# The native build uses clang, whose libFuzzer drives the conversion fuzzer;
# a folder left configured for another compiler is configured anew.
if [ -f build/native/CMakeCache.txt ] &&
   ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' build/native/CMakeCache.txt; then
  rm -rf build/native
fi
cmake -S . -B build/native -G Ninja -DTORUGA_NATIVE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build build/native -j "$jobs"
source tools/windows-build.sh
build_for_windows
start_wine_session

status=0
echo "== portable tests (native, sanitizers)"
ctest --test-dir build/native --output-on-failure -j "$jobs" || status=1
fuzz_log=build/native/fuzz/StrToIntFuzzer.Bounded/fuzzer.log
echo "StrToInt against its model: $(grep -h '^Done' "$fuzz_log" 2>/dev/null || echo 'no run count')"
echo "== Windows tests (Wine)"
ctest --test-dir build --output-on-failure -j "$jobs" || status=1
exit $status
