#!/usr/bin/env bash
# EntryTest.sh BUILD_DIR: a failure of a Windows test program fails its test.
# Each case runs a program of testing/entry directly under Wine (what the
# test entry returns) or through the build's run wrapper (what CTest sees),
# and names the line the program must have printed; every case must end
# non-zero.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/../../tools/wine/env.sh"
export WINEPREFIX=$build/wineprefix
log=$build/testing/entry/entry-test.log

status=0
while read -r how program line; do
  [ -n "$program" ] || continue
  exe=$build/testing/entry/$program.exe
  exit_code=0
  # Into a file, not a pipe: Wine's helper processes keep what they inherit open.
  case $how in
    direct) DISPLAY= wine "$exe" >"$log" 2>&1 </dev/null || exit_code=$? ;;
    wrapper) "$build/wine-run.sh" "$exe" >"$log" 2>&1 </dev/null || exit_code=$? ;;
  esac
  if ! grep -qF -- "$line" "$log"; then
    echo "FAIL: $program ($how) did not print \"$line\":" >&2
    cat "$log" >&2
    status=1
  elif [ "$exit_code" -eq 0 ]; then
    echo "FAIL: $program ($how) printed \"$line\" and exited 0" >&2
    status=1
  else
    echo "$program ($how): \"$line\", exit code $exit_code"
  fi
done <<'CASES'
direct  OneFailingTest        [  FAILED  ] Entry.ReportsThisFailure
wrapper OneFailingTest        [  FAILED  ] Entry.ReportsThisFailure
direct  DiesAfterPassing      [  PASSED  ] 1 test.
wrapper DiesAfterPassing      [  PASSED  ] 1 test.
wrapper EntryIgnoringFailures [  FAILED  ] Entry.ReportsThisFailure
CASES
rm -f "$log"
exit $status
