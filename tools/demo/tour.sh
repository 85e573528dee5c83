#!/usr/bin/env bash
# tour.sh BUILD_DIR EDITOR SAVE_FOLDER OUT_DIR: tours the editor on the
# current display with the build's Tour.exe (EDITOR and SAVE_FOLDER as Windows
# paths) and saves the screenshot of each page it asks for in OUT_DIR.
set -euo pipefail
build=$1
editor=$2
save_folder=$3
out=$4
mkdir -p "$out"
rm -f "$out"/*.png

# Tour.exe says "shot NAME X Y WIDTH HEIGHT" when a page is on the screen
# and waits for an answer; "end" when the editor has ended, "fail WHY" when a
# step did not work. Each step takes seconds: a minute of silence is a hang.
# Wine's own notices go to a log.
wine_log=$build/demo/tour-wine.log
mkdir -p "$(dirname "$wine_log")"
coproc TOUR { exec wine "$build/tools/demo/Tour.exe" "$editor" "$save_folder" 2>"$wine_log"; }
tour_pid=$TOUR_PID
# Bash forgets the coprocess's descriptors once it has ended; keep copies.
exec {from_tour}<&"${TOUR[0]}" {to_tour}>&"${TOUR[1]}"
status=
while [ -z "$status" ]; do
  IFS= read -r -t 60 line <&"$from_tour" || {
    if [ $? -gt 128 ]; then problem="no word from it for a minute"; else problem="it ended without a word"; fi
    echo "tour: $problem (Wine's notices: $wine_log)" >&2
    status=1
    break
  }
  line=${line%$'\r'}
  read -r word name x y width height <<<"$line"
  case $word in
    shot)
      import -window root -crop "${width}x${height}+${x}+${y}" +repage -strip "$out/$name"
      echo next >&"$to_tour"
      ;;
    end) status=0 ;;
    fail) echo "tour: ${line#fail } (Wine's notices: $wine_log)" >&2; status=1 ;;
    *) echo "tour: $line" >&2 ;;
  esac
done
if [ "$status" -ne 0 ]; then kill "$tour_pid" 2>/dev/null || true; fi
wait "$tour_pid" || status=1
exit "$status"
