# Sourced (POSIX sh) by every script that runs Wine: the settings all our Wine
# runs share, the game's registry key, and facts about Wine and its prefixes.

# Quiet unless asked; no offer to install Mono or Gecko, no menu entries or
# file associations on the Linux desktop, no debugger waiting after a crash.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
# Wine reads its arguments in the locale's charset; our font names and the
# game's key are Japanese.
export LC_ALL=C.UTF-8

# The game's key under HKEY_CURRENT_USER; its default value names the game's folder.
TORUGA_GAME_KEY='Software\Vantorel\雷鳴城トルガ'

# Whether a window manager places the windows (Y) or Wine itself does (N, for
# a display without one), in the prefix named by WINEPREFIX.
set_window_placement() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f
}

# Where a build's Wine session records its virtual display.
wine_session_folder() {
  echo "$1/wine-session"
}

# Ends the prefix's Wine server and every program in it.
stop_wine_server() {
  WINEPREFIX="$1" wineserver -k >/dev/null 2>&1 || true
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

# The lock of a prefix, held while wine-run.sh sets it up and while it is copied.
wine_prefix_lock() {
  echo "$1.lock"
}

# The lock of all the prefixes in the build folder $1: held alone while
# share_wine_program_files makes their files links, shared by what reads them.
# Each file made a link is put back under its name by way of a temporary one,
# which a reader would find gone.
wine_prefixes_lock() {
  echo "$1/wineprefixes.lock"
}

# Stores each of Wine's program files once in all the prefixes of a build
# folder (a prefix takes 0.6 to 1.3 GB, almost all of it these files). The
# tests' copies in prefixes/ hold links already, and go when their test ends.
share_wine_program_files() (
  exec 8>"$(wine_prefixes_lock "$1")"
  flock 8
  find "$1" -maxdepth 5 -path "$1/prefixes" -prune -o -name drive_c -prune -printf '%h\0' |
    xargs -0 -r hardlink -c -q -i "$wine_program_files" --
)

# Runs a command that reads prefixes of the build folder $1 while none of
# their files is made a link. The command starts no program that outlasts
# it, which would hold the lock.
reading_wine_prefixes() (
  exec 8>"$(wine_prefixes_lock "$1")"
  flock -s 8
  shift
  "$@"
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

# Copies the prefix $2 of the build folder $1 as $3: Wine's program files as
# links to the model's, every other file, which Wine may rewrite in place, as
# a copy of its own from the start (the server writes into a registry file
# that has a second link). A file replaced as it is copied (a registry file
# that the server has saved under a name of its own) is copied once more.
copy_wine_prefix() (
  set -e
  exec 8>"$(wine_prefixes_lock "$1")" 9>"$(wine_prefix_lock "$2")"
  flock 9
  flock -s 8
  mkdir -p "$3"
  copy=$(cd "$3" && pwd)
  cd "$2"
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
