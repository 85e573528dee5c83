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
coproc TOUR { exec wine "$build/tools/demo/Tour.exe" "$editor" "$save_folder" 2>&1; }
tour_pid=$TOUR_PID
status=1
while IFS= read -r -t 60 line <&"${TOUR[0]}"; do
  line=${line%$'\r'}
  read -r word name x y width height <<<"$line"
  case $word in
    shot)
      import -window root -crop "${width}x${height}+${x}+${y}" +repage -strip "$out/$name"
      echo next >&"${TOUR[1]}"
      ;;
    end) status=0; break ;;
    fail) echo "tour: ${line#fail }" >&2; break ;;
    *) echo "tour: $line" >&2 ;;
  esac
done
wait "$tour_pid" || status=1
exit $status
