#!/usr/bin/env bash
# TourTest.sh BUILD_DIR: the run command's start part without a display tours
# the editor in the demo prefix and leaves one screenshot of each of the
# three pages, each a picture of the whole window, no two with the same pixels.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
tour=$build/tour
log=$build/tools/demo/tour-test.log
shots=(1-character.png 2-all-characters.png 3-other.png)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -f "$tour"/*.png
env -u DISPLAY -u WINEPREFIX "$here/run-editor.sh" "$build" >"$log" 2>&1 ||
  fail "the tour failed: $(cat "$log")"
for shot in "${shots[@]}"; do
  grep -qxF "  $tour/$shot" "$log" || fail "the run command does not say where $shot is"
  [ -s "$tour/$shot" ] || fail "$shot is missing or empty"
  # The window's outer size, at the 96 dots per inch of the virtual display.
  [ "$(identify -format '%m %w %h' "$tour/$shot")" = "PNG 365 447" ] ||
    fail "$shot is not a PNG of the window: $(identify "$tour/$shot")"
done
for first in 0 1 2; do
  for second in $(seq $((first + 1)) 2); do
    if [ "$(identify -format '%#' "$tour/${shots[first]}")" = "$(identify -format '%#' "$tour/${shots[second]}")" ]; then
      fail "${shots[first]} and ${shots[second]} show the same"
    fi
  done
done
echo "three screenshots, one of each page"
