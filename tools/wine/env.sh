# Sourced (bash) by every script that runs Wine, the players' run command
# among them: the settings all our Wine runs share, and what they do with
# Wine, its prefixes and a virtual display.

# Quiet unless asked; no offer to install Mono or Gecko, no menu entries or
# file associations on the Linux desktop, no debugger waiting after a crash.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
# Wine reads its arguments in the locale's charset; our font names and the
# game's key are Japanese.
export LC_ALL=C.UTF-8

# The game's key under HKEY_CURRENT_USER, as the program defines it; the
# build writes it out (tools/demo/CMakeLists.txt).
game_key() {
  cat "$1/tools/demo/game-key.txt"
}

# Whether a window manager places the windows (Y) or Wine itself does (N, for
# a display without one), in the prefix named by WINEPREFIX.
set_window_placement() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f
}

# The Wine processes of the prefix $1: its server and the Windows programs in
# it, which all carry the prefix in their environment.
wine_processes_of() {
  local environ pid
  for environ in $(grep -lsxzF "WINEPREFIX=$1" /proc/[0-9]*/environ); do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    case $(readlink "/proc/$pid/exe" 2>/dev/null) in
      */wine*) echo "$pid" ;;
    esac
  done
}

# Ends the prefix's Wine server and every program in it, also those whose
# server is gone already (a keeper left from a run that was killed), which
# the server's own shutdown does not reach.
stop_wine_server() {
  WINEPREFIX="$1" wineserver -k >/dev/null 2>&1 || true
  local pids
  pids=$(wine_processes_of "$1")
  [ -z "$pids" ] || kill -9 $pids 2>/dev/null || true
}

# A 64-bit prefix made while Wine had no 32-bit part cannot run the editor, a
# 32-bit program, nor even Wine's own tools once that part is installed
# (Debian's launcher then starts the 32-bit loader, which finds no 32-bit
# system there). Such a prefix of ours is made anew.
prefix_lacks_32_bit_part() {
  [ -f "$1/system.reg" ] && ! grep -qs '^#arch=win32' "$1/system.reg" &&
    [ ! -f "$1/drive_c/windows/syswow64/kernel32.dll" ]
}

remove_prefix_without_32_bit_part() {
  if prefix_lacks_32_bit_part "$1"; then
    echo "Wine prefix $1 has no 32-bit part; making it again" >&2
    stop_wine_server "$1"
    rm -rf "$1"
    rm -f "$1.ready"
  fi
}

# Wine's own programs and libraries in a prefix: installed by wineboot, the
# same in every prefix of one Wine, and never written afterwards.
wine_program_files='\.(dll|exe|drv|sys|acm|cpl|ocx|vxd|tlb|nls|ds|msstyles)$'

# Stores each of Wine's program files in the new prefix $2 once for the whole
# build folder $1 (a prefix takes 0.6 to 1.3 GB, almost all of it these
# files): in $1/wine-files under its checksum, and in the prefix as a link to
# that. Only the new prefix's own names are replaced, before anything runs in
# it; no other prefix is touched, so nothing needs a lock.
share_wine_program_files() (
  store=$1/wine-files
  mkdir -p "$store"
  cd "$2" || exit
  find . -type f -links 1 -regextype posix-extended -regex ".*$wine_program_files" -print0 |
    xargs -0 -r sha256sum -z |
    while IFS= read -r -d '' line; do
      sum=${line%% *} file=${line#*  }
      ln "$file" "$store/$sum" 2>/dev/null || ln -f "$store/$sum" "$file"
    done
)

# Lists the entries of the prefix in the current folder, NUL-terminated, that
# match find's tests "$@" (regular expressions: extended), but for those that
# come and go while programs run in it: the files in its temporary folders
# (the tests'), and a registry file that its server is writing under a name
# of its own.
lasting_prefix_entries() {
  find . -mindepth 1 -regextype posix-extended ! -regex '\./reg[0-9a-f]+\.tmp' \
    \( -regex '\./drive_c/users/[^/]+/Temp' -prune -o -true \) "$@" -print0
}

# Copies the prefix $1 as $2: Wine's program files as links to the model's,
# which no one writes, every other file, which Wine may rewrite in place, as a
# copy of its own (the server writes into a registry file that has a second
# link). A file replaced as it is copied (a registry file that the model's
# server has saved under a name of its own) is copied once more.
copy_prefix() (
  set -e
  mkdir -p "$2"
  copy=$(cd "$2" && pwd)
  cd "$1"
  lasting_prefix_entries -type d | (cd "$copy" && xargs -0 -r mkdir -p)
  program_file=".*$wine_program_files"
  lasting_prefix_entries -type f -regex "$program_file" | xargs -0 -r cp -l --parents -t "$copy"
  lasting_prefix_entries ! -type d ! \( -type f -regex "$program_file" \) |
    xargs -0 -r sh -c 'for entry; do cp -a --parents "$entry" "$0" 2>/dev/null || cp -a --parents "$entry" "$0"; done' "$copy"
)

# Wine's 32-bit loader, which runs 32-bit programs in every prefix.
wine_has_32_bit_part() {
  [ -x /usr/lib/wine/wine ]
}

# Filters Wine's output: drops the notes Wine prints on a sound start that a
# player would take for faults (drive Z:, the Linux root, has a volume label
# Wine cannot read); every other line, Wine's errors among them, passes.
without_wine_start_notes() {
  grep --line-buffered -v -E '^wine: Read access denied for device .*, FS volume label and serial are not available\.$' || true
}

# Starts Xvfb on a free display (1024 x 768) and exports DISPLAY; its process
# is VIRTUAL_DISPLAY_PID, and stop_virtual_display ends it.
start_virtual_display() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 </dev/null &
  VIRTUAL_DISPLAY_PID=$!
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
}

stop_virtual_display() {
  kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
}
