#!/usr/bin/env bash
# run-editor.sh BUILD_DIR: starts the editor of a finished build under Wine.
#  - WINEPREFIX set: the editor runs in that prefix (the game's own), and
#    nothing of ours is written into it.
#  - otherwise: a private demo prefix in BUILD_DIR/demo whose game folder holds
#    a sample save, so the editor's dialog opens on it.
#  - no DISPLAY: a virtual display, and a tour of the editor that saves a
#    screenshot of each page in BUILD_DIR/tour.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
editor=$build/app/TorugaEdit.exe
for program in "$editor" "$build/tools/sample-save/MakeSampleSave.exe" "$build/tools/demo/Tour.exe"; do
  [ -f "$program" ] || { echo "run: $program is missing; build first" >&2; exit 1; }
done
# The editor runs in the player's own locale: Wine picks its dialogs'
# language and its fonts for Japanese by it. Our own Wine commands take the
# shared settings, whose locale reads Japanese arguments.
players_lc_all=${LC_ALL-}
source "$here/../wine/env.sh"
if ! wine_has_32_bit_part; then
  echo "run: Wine's 32-bit part is missing; install it: sudo dpkg --add-architecture i386 && sudo apt-get update && sudo apt-get install wine32:i386" >&2
  exit 1
fi
# Wine's start-up notes go; its errors, and ours, stay.
exec 2> >(without_wine_start_notes >&2)
save_folder=$build/demo/save
tour_folder=$build/tour

demo_prefix=false
virtual_display=
cleanup() {
  if $demo_prefix; then stop_wine_server "$WINEPREFIX"; fi
  if [ -n "$virtual_display" ]; then stop_virtual_display; fi
}
trap cleanup EXIT

tour=false
if [ -z "${DISPLAY:-}" ]; then
  echo "run: no DISPLAY; starting a virtual display and touring the editor on it"
  start_virtual_display
  virtual_display=$VIRTUAL_DISPLAY_PID
  tour=true
fi

if [ -n "${WINEPREFIX:-}" ]; then
  echo "run: using your Wine prefix $WINEPREFIX; nothing is written into it but what you save"
else
  export WINEPREFIX=$build/demo/wineprefix WINEARCH=win64
  demo_prefix=true
  if $tour; then placement=unmanaged; else placement=managed; fi
  new_prefix=false
  [ -d "$WINEPREFIX" ] || new_prefix=true
  "$here/demo-prefix.sh" "$build" "$save_folder" "$placement"
  if $new_prefix; then share_wine_program_files "$build" "$WINEPREFIX"; fi
fi

# Through a file, not a pipe: Wine's helper processes, started by the first
# command of a server, would hold a pipe open for as long as they run.
windows_path() {
  local answer
  answer=$(mktemp)
  winepath -w "$1" >"$answer" 2>/dev/null </dev/null
  cat "$answer"
  rm -f "$answer"
}

make_sample_save() {
  mkdir -p "$save_folder"
  wine "$build/tools/sample-save/MakeSampleSave.exe" "$(windows_path "$save_folder")" </dev/null
}

if $tour; then
  make_sample_save
  "$here/tour.sh" "$build" "$(windows_path "$editor")" "$(windows_path "$save_folder")" "$tour_folder"
  echo "run: the tour's screenshots are in $tour_folder:"
  for shot in "$tour_folder"/*.png; do echo "  $shot"; done
  exit 0
fi

if $demo_prefix; then
  make_sample_save
  echo "run: the sample save is $save_folder/雷鳴城S1.QRM; the dialog opens in its folder"
fi
LC_ALL=$players_lc_all wine "$editor"
