#!/usr/bin/env bash
# The filter of Wine's output drops its start-up notes and keeps every other
# line: each case is a line Wine prints and whether a player sees it.
set -euo pipefail
source "$(dirname "$0")/env.sh"
status=0
while IFS='|' read -r shown line; do
  [ -n "$line" ] || continue
  out=$(printf '%s\n' "$line" | without_wine_start_notes)
  if [ "$shown" = shown ] && [ "$out" != "$line" ]; then
    echo "FAIL: dropped: $line" >&2
    status=1
  elif [ "$shown" = dropped ] && [ -n "$out" ]; then
    echo "FAIL: kept: $line" >&2
    status=1
  fi
done <<'CASES'
dropped|wine: Read access denied for device L"\\??\\Z:\\", FS volume label and serial are not available.
dropped|wine: Read access denied for device L"\\??\\D:\\", FS volume label and serial are not available.
shown|wine: could not load kernel32.dll, status c0000135
shown|wine: Unhandled page fault on read access to 00000000 at address 00401000 (thread 0024), starting debugger...
shown|0024:err:module:import_dll Library MSVCP140.dll (which is needed by L"C:\\TorugaEdit.exe") not found
shown|wine: Read access denied for device L"\\??\\Z:\\"
shown|run: using your Wine prefix /home/player/.wine; nothing is written into it but what you save
shown|wine: created the configuration directory '/home/player/.wine'
CASES
[ $status -ne 0 ] || echo "Wine's start-up notes dropped, every other line kept"
exit $status
