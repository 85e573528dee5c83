#!/usr/bin/env bash
# RunEditorTest.sh BUILD_DIR ARCH [older-wine]: the run command's start part,
# with WINEPREFIX naming a player's prefix of that kind (win64 or win32),
# starts the editor in that prefix, prints nothing but its own line (none of
# Wine's start-up notes), and leaves the prefix as it was: the game's registry
# key, the font and window settings, every file outside Wine's own records,
# and the game's files. The test cancels the editor's dialog, which ends the
# editor. With older-wine the prefix was set up by an older Wine, as a
# player's is on the first start after an upgrade of Wine (Debian 12's Wine 8
# to Debian 13's Wine 10): Wine brings it up to date as the editor starts.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
arch=$2
setup=${3:-}
work=$build/tools/demo/players-prefix-test-$arch${setup:+-$setup}
prefix=$work/wineprefix
export WINEPREFIX=$prefix WINEARCH=$arch WINEDEBUG=-all
source "$here/../wine/env.sh"
game_key=$(game_key "$build")
echo "under $(wine --version)"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
case $setup in
  '' | older-wine) ;;
  *) fail "no prefix set up by $setup" ;;
esac

# A display of the test's own: the key press below reaches no other test's window.
start_virtual_display
cleanup() {
  stop_wine_server "$prefix"
  stop_virtual_display
}
trap cleanup EXIT

# The player's prefix is made once; the game's files and settings are laid
# anew on every run. Wine's helper processes keep the output of the first
# command open, so it gets none.
remove_prefix_without_32_bit_part "$prefix"
mkdir -p "$prefix"
if [ ! -f "$prefix.ready" ]; then
  wine wineboot >/dev/null 2>&1 </dev/null
  share_wine_program_files "$build" "$prefix"
  touch "$prefix.ready"
fi
wineserver -p >/dev/null 2>&1 </dev/null || true
# Only a 64-bit prefix has the folder of the 32-bit system beside its own.
case $arch in
  win64) [ -d "$prefix/drive_c/windows/syswow64" ] || fail "the player's prefix is not a 64-bit one" ;;
  win32) [ ! -d "$prefix/drive_c/windows/syswow64" ] || fail "the player's prefix is not a 32-bit one" ;;
  *) fail "no prefix of the kind $arch" ;;
esac
quiet() { "$@" >/dev/null 2>&1 </dev/null; }
# The game in a folder on the Linux side, which the prefix shows as drive Z:
# (where Wine cannot read the volume label, and says so on every start).
game=$work/雷鳴城トルガ
mkdir -p "$game"
winepath -w "$game" >"$work/game-folder" 2>/dev/null </dev/null
game_folder=$(cat "$work/game-folder")
quiet wine "$build/tools/sample-save/MakeSampleSave.exe" "$game_folder" || fail "no save in the player's game folder"
quiet wine reg add "HKCU\\$game_key" /ve /t REG_SZ /d "$game_folder" /f
quiet wine reg delete 'HKCU\Software\Wine\Fonts\Replacements' /f || true
quiet wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /d 'VL PGothic' /f
quiet wine reg delete 'HKCU\Software\Wine\X11 Driver' /f || true

# A key as Wine's reg command exports it, or a line saying it is absent. Not
# regedit: Wine 10's reports an absent key in a message box that waits for a click.
export_key() {
  quiet wine reg export "$2" "$1" /y || true
  [ -f "$1" ] || echo "no key $2" >"$1"
}

# A checksum of every file of the prefix outside Wine's own records: the
# registry's files, and the one its server may be writing under a name of its own.
file_checksums() {
  (cd "$prefix" && find . -type f ! -name '*.reg' ! -name 'reg*.tmp' -print0 | sort -z | xargs -0 sha256sum)
}

# The registry keys that the run command would write into, and a checksum of
# every file outside Wine's own records and of the game's files.
snapshot() {
  local out=$work/$1
  rm -rf "$out"
  mkdir -p "$out"
  (
    cd "$out"
    export_key game.reg "HKEY_CURRENT_USER\\${game_key%\\*}"
    export_key fonts.reg 'HKEY_CURRENT_USER\Software\Wine\Fonts'
    export_key x11.reg 'HKEY_CURRENT_USER\Software\Wine\X11 Driver'
  )
  file_checksums >"$out/files"
  (cd "$game" && sha256sum -- *) >"$out/game-files"
}

snapshot before
iconv -f UTF-16LE -t UTF-8 "$work/before/game.reg" 2>/dev/null | tr -d '\r' | grep -qxF "@=\"${game_folder//\\/\\\\}\"" ||
  fail "the game's registry key could not be read"
log=$work/run-editor.log
# As a player starts it: no server running in the prefix, no WINEDEBUG, the
# locale from LANG alone.
stop_wine_server "$prefix"
wineserver -w
# Wine records in the prefix the date of the set-up files it set the prefix
# up with, and brings the prefix up to date on a start with other ones.
wine_setup_record=$prefix/.update-timestamp
wine_setup_time=$(cat "$wine_setup_record")
if [ "$setup" = older-wine ]; then echo $((wine_setup_time - 1)) >"$wine_setup_record"; fi
env -u WINEDEBUG -u LC_ALL LANG=C.UTF-8 "$here/run-editor.sh" "$build" >"$log" 2>&1 &
runner=$!
dialog=$(timeout 120 xdotool search --sync --onlyvisible --name '^セーブデータ選択$' | head -n 1) ||
  fail "no file dialog came up: $(cat "$log")"
editor_pid=$(xdotool getwindowpid "$dialog")
tr '\0' '\n' <"/proc/$editor_pid/environ" | grep -qxF "WINEPREFIX=$prefix" ||
  fail "the editor does not run in the player's prefix"
if tr '\0' '\n' <"/proc/$editor_pid/environ" | grep -qx 'LC_ALL=..*'; then
  fail "the editor does not run in the player's locale"
fi
xdotool windowfocus --sync "$dialog" key Escape
for _ in $(seq 60); do
  kill -0 "$runner" 2>/dev/null || break
  sleep 1
done
if kill -0 "$runner" 2>/dev/null; then fail "the editor did not end when its dialog was cancelled"; fi
wait "$runner" || fail "the run command failed: $(cat "$log")"
# Wine's start-up notes would read as faults to a player.
expected_output="run: using your Wine prefix $prefix; nothing is written into it but what you save"
[ "$(cat "$log")" = "$expected_output" ] || fail "the run command printed more than its own line: $(cat "$log")"
[ "$(cat "$wine_setup_record")" = "$wine_setup_time" ] || fail "Wine did not bring the prefix up to date"
snapshot after

# Registry exports are UTF-16; the rest is text already.
readable() {
  if [ "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" = fffe ]; then iconv -f UTF-16LE -t UTF-8 "$1"; else cat "$1"; fi
}

status=0
for record in game.reg fonts.reg x11.reg files game-files; do
  if ! cmp -s "$work/before/$record" "$work/after/$record"; then
    echo "FAIL: $record changed:" >&2
    diff <(readable "$work/before/$record") <(readable "$work/after/$record") >&2 || true
    status=1
  fi
done
if [ $status -eq 0 ]; then echo "the player's prefix is unchanged"; fi
exit $status
