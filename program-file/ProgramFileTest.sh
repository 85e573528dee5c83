#!/usr/bin/env bash
# ProgramFileTest.sh OBJDUMP PROGRAM ARCH: the shipped program is a window
# program for ARCH (i686: PE32, which every Windows and every Wine prefix
# runs; x86_64: PE32+), imports only DLLs that come with Windows, and carries
# no time stamp in its header, so that a build of the same sources gives the
# same bytes.
set -euo pipefail
objdump=$1 program=$2 arch=$3
headers=$("$objdump" -p "$program")
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

case $arch in
  i686) format=pei-i386 magic='010b	(PE32)' ;;
  x86_64) format=pei-x86-64 magic='020b	(PE32+)' ;;
  *) echo "FAIL: no program kind for $arch" >&2; exit 1 ;;
esac
grep -q "file format $format\$" <<<"$headers" || fail "not a $format file: $(grep 'file format' <<<"$headers")"
grep -qF "Magic			$magic" <<<"$headers" || fail "not $magic: $(grep '^Magic' <<<"$headers")"
grep -qF "Subsystem		00000002	(Windows GUI)" <<<"$headers" ||
  fail "not a window program: $(grep '^Subsystem' <<<"$headers")"

# The system's own DLLs, present on every Windows the program runs on.
windows_dlls=' advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll shell32.dll user32.dll version.dll '
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers")
[ -n "$imports" ] || fail "no imports found"
while read -r dll; do
  [ -n "$dll" ] || continue
  [[ $windows_dlls == *" ${dll,,} "* ]] || fail "imports $dll, which is not one of Windows' own DLLs"
done <<<"$imports"

# The header's time stamp: four bytes, eight after the "PE" signature.
pe_offset=$(od -An -tu4 -j 60 -N 4 "$program" | tr -d ' ')
stamp=$(od -An -tu4 -j $((pe_offset + 8)) -N 4 "$program" | tr -d ' ')
[ "$stamp" = 0 ] || fail "the header carries the time stamp $stamp"

[ $status -ne 0 ] || echo "$program: $format window program, imports $(tr '\n' ' ' <<<"$imports")no time stamp"
exit $status
