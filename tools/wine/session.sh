#!/usr/bin/env bash
# The Wine session of a build's tests, started and stopped in steps (CTest
# fixtures, and the benchmark):
#   session.sh start-display BUILD          a virtual display for the build's prefixes
#   session.sh stop-display BUILD           ends it
#   session.sh start-server PREFIX WRAPPER  the prefix's server and keeper, warmed up
#   session.sh stop-server PREFIX           ends that server and every program in it
# The build's wine-run.sh runs its programs on the display started here.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"

display_running() {
  local pid
  pid=$(cat "$1/pid" 2>/dev/null) || return 1
  grep -qs Xvfb "/proc/$pid/cmdline"
}

case $1 in
  start-display)
    session=$(wine_session_folder "$2")
    if display_running "$session"; then kill "$(cat "$session/pid")"; fi
    mkdir -p "$session"
    source "$here/../virtual-display.sh"
    start_virtual_display
    echo "$VIRTUAL_DISPLAY_PID" >"$session/pid"
    echo "$DISPLAY" >"$session/display"
    echo "virtual display $DISPLAY"
    ;;
  stop-display)
    session=$(wine_session_folder "$2")
    if display_running "$session"; then kill "$(cat "$session/pid")"; fi
    rm -rf "$session"
    ;;
  start-server)
    # A server left from an interrupted run or from listing the tests has
    # no keeper on this display: the session starts its own.
    stop_wine_server "$2"
    log=$(mktemp)
    # Wine's helper processes keep what they inherit open: a file, not
    # CTest's pipe.
    status=0
    "$3" cmd /c exit >"$log" 2>&1 </dev/null || status=$?
    cat "$log"
    rm -f "$log"
    [ "$status" -eq 0 ] && echo "Wine server of $2 up"
    exit "$status"
    ;;
  stop-server)
    stop_wine_server "$2"
    ;;
  *)
    echo "session: unknown step $1" >&2
    exit 2
    ;;
esac
