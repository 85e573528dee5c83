#!/usr/bin/env bash
# Builds the editor and starts it under Wine: in a private demo prefix with a
# sample save, or in your own prefix when WINEPREFIX names it. Without a
# display it tours the editor on a virtual display and saves a screenshot of
# each page in build/tour.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# The same build as ./test.sh's, so the two commands share it.
cmake --preset windows >/dev/null
cmake --build --preset editor
# The same sources give the same bytes: compare with a published program.
echo "run: build/app/TorugaEdit.exe SHA-256: $(sha256sum <build/app/TorugaEdit.exe | cut -d' ' -f1)"
exec tools/demo/run-editor.sh build
