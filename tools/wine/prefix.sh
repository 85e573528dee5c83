# Sourced (POSIX sh): facts about Wine and its prefixes.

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
    WINEPREFIX="$1" wineserver -k >/dev/null 2>&1 || true
    rm -rf "$1"
    rm -f "$1.ready"
  fi
}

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
