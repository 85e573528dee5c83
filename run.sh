#!/usr/bin/env bash
# Builds the editor and starts it under Wine: in a private demo prefix with a
# sample save, or in your own prefix when WINEPREFIX names it. Without a
# display it tours the editor on a virtual display and saves a screenshot of
# each page in build/tour.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# The same build as ./test.sh's, so the two commands share it.
cmake -S . -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target TorugaEdit MakeSampleSave Tour
exec tools/demo/run-editor.sh build
