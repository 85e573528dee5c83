#!/usr/bin/env bash
# WindowsXpImportsTest.sh OBJDUMP PROGRAM LISTS: every function the program
# imports by name is exported by Windows XP's own DLL of that name, whose names
# are listed in LISTS/<dll>.txt. Windows refuses to start a program that
# imports a function its DLL lacks, so this is what lets the program start on
# XP. Each import that XP lacks is printed as "FAIL: DLL NAME ...".
set -euo pipefail
objdump=$1 program=$2 lists=$3
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# objdump prints each imported DLL's name, then its imports as "address hint
# name" lines (newer binutils, as Debian 13's: "address ordinal hint name"),
# an empty line after the last. An import by ordinal has the name "<none>",
# which no list holds.
imports=$("$objdump" -p "$program" | awk '
  /^\tDLL Name: / { dll = $3; next }
  dll != "" && (NF == 3 || NF == 4) && $1 ~ /^[0-9a-f]+$/ { print dll, $NF; next }
  dll != "" && NF == 0 { dll = "" }')
[ -n "$imports" ] || fail "no imports found in $program"

declare -A exported=()
while read -r dll name; do
  list=$lists/${dll,,}
  list=${list%.dll}.txt
  if [ ! -f "$list" ]; then
    fail "$dll $name: no list of the names Windows XP's ${dll,,} exports"
    continue
  fi
  if [ -z "${exported[$list]+set}" ]; then
    exported[$list]=" $(grep -v '^#' "$list" | tr '\n' ' ')"
  fi
  [[ ${exported[$list]} == *" $name "* ]] || fail "$dll $name: Windows XP's ${dll,,} does not export it"
done <<<"$imports"

[ $status -ne 0 ] || echo "$program: its $(wc -l <<<"$imports") imports are all exported by Windows XP"
exit $status
