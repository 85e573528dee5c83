#!/usr/bin/env bash
# The one entry point of the Wine machinery of a build's tests and benchmark:
#   session.sh start BUILD                      takes the build's Wine session and
#                                               starts its virtual display
#   session.sh stop BUILD                       ends the session: servers and display
#   session.sh start-server BUILD PREFIX ARCH   the prefix's server and keeper, on the
#                                               session's display (makes the prefix)
#   session.sh stop-server BUILD PREFIX         ends that server and every program in it
#   session.sh run BUILD PREFIX ARCH PROGRAM... a Windows program of the build in the
#                                               prefix (what the build's wine-run.sh does)
#   session.sh own-prefix BUILD NAME [--window-manager] [--dpi N] -- PROGRAM...
#                                               a test program in a copy of the build's
#                                               prefix, on a display of its own
# A session belongs to the process that started it (a ctest run, the
# benchmark): while that process lives a second one is refused in one line
# that names it, and no step of another process stops the session's display
# or servers. A session whose process is gone (a run that was killed) is
# ended by the next start, its display, servers and keepers with it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"

step=$1
build=$(realpath -m "$2")
session=$build/wine-session

# A process as "PID START": its start time tells it from a later process
# that came to have the same id.
process_identity() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  echo "$1 $(cut -d' ' -f20 <<<"$stat")"
}

# The process that calls a step of the session: ctest, or the benchmark.
caller=$(process_identity "$PPID")

session_owner() {
  cat "$session/owner" 2>/dev/null
}

owner_lives() {
  local owner
  owner=$(session_owner) || return 1
  [ "$(process_identity "${owner%% *}" 2>/dev/null)" = "$owner" ]
}

describe_owner() {
  local pid
  pid=$(session_owner | cut -d' ' -f1)
  echo "pid $pid, $(tr '\0' ' ' <"/proc/$pid/cmdline" | sed 's/ $//'), since $(cat "$session/started")"
}

# The steps that start or stop something are the owner's alone.
require_own_session() {
  if [ "$(session_owner)" != "$caller" ]; then
    echo "wine-session: $build's Wine session is not this run's; $1" >&2
    exit "$2"
  fi
}

# Ends what a session left: its servers with their keepers, its display.
end_session() {
  local prefix pid
  for prefix in $(cat "$session/prefixes" 2>/dev/null); do stop_wine_server "$prefix"; done
  pid=$(cat "$session/display-pid" 2>/dev/null) || pid=
  if [ -n "$pid" ] && grep -qs Xvfb "/proc/$pid/cmdline"; then
    kill "$pid"
    while [ -d "/proc/$pid" ]; do sleep 0.05; done
  fi
  rm -rf "$session"
}

start_session() {
  mkdir -p "$build"
  # Held by the session's display for as long as it runs.
  exec 9>"$build/wine-session.lock"
  if ! flock -n 9; then
    # A run that has just taken the lock writes its name a moment later.
    for _ in $(seq 20); do
      [ -s "$session/owner" ] && break
      sleep 0.1
    done
    if owner_lives; then
      echo "wine-session: $build is in use by another run ($(describe_owner)); not starting a second one in it" >&2
      exit 1
    fi
    echo "wine-session: ending the session left by a run that is gone ($(cat "$session/started" 2>/dev/null || echo 'start unknown'))"
    end_session
    if ! flock -w 10 9; then
      echo "wine-session: $build/wine-session.lock is still held, by no run of this build's session" >&2
      exit 1
    fi
  elif [ -d "$session" ]; then
    end_session
  fi
  mkdir -p "$session"
  echo "$caller" >"$session/owner"
  date -u '+%H:%M:%S UTC' >"$session/started"
  start_virtual_display
  exec 9>&-
  echo "$VIRTUAL_DISPLAY_PID" >"$session/display-pid"
  echo "$DISPLAY" >"$session/display"
  echo "Wine session of $build on virtual display $DISPLAY"
}

# Makes the prefix $1 of kind $2 if it is not there; one maker at a time.
make_prefix() (
  exec 9>"$1.lock"
  flock 9
  remove_prefix_without_32_bit_part "$1"
  [ ! -f "$1/system.reg" ] || exit 0
  mkdir -p "$1"
  if ! WINEPREFIX=$1 WINEARCH=$2 DISPLAY='' bash "$here/prepare-prefix.sh" >"$1.log" 2>&1 </dev/null 9>&-; then
    echo "wine-session: making the prefix $1 failed:" >&2
    cat "$1.log" >&2
    exit 1
  fi
  rm -f "$1.log"
  WINEPREFIX=$1 wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX=$1 wineserver -w
  share_wine_program_files "$build" "$1"
)

# Brings up the server of prefix $1 (kind $2) on DISPLAY, for the session
# named $3: prepared, with the keeper that holds Wine's desktop up. Wine's
# helper processes start with the keeper and keep what they inherit open:
# files, not the caller's pipe. Fails, and says why, if the keeper does not
# come up.
start_server() {
  local prefix=$1 keeper_output=$1/keeper.out
  stop_wine_server "$prefix"
  export WINEPREFIX=$prefix WINEARCH=$2 TORUGA_WINE_SESSION=$3
  if ! bash "$here/prepare-prefix.sh" >"$prefix/prepare.log" 2>&1 </dev/null; then
    echo "wine-session: the set-up of $prefix failed:" >&2
    cat "$prefix/prepare.log" >&2
    return 1
  fi
  : >"$keeper_output"
  setsid wine "$build/tools/wine/WineKeeper.exe" >"$keeper_output" 2>&1 </dev/null &
  local tries=0
  until grep -qs '^ready' "$keeper_output"; do
    tries=$((tries + 1))
    if [ $tries -gt 600 ]; then
      echo "wine-session: the keeper of $prefix did not come up within 60 s; what it printed:" >&2
      cat "$keeper_output" >&2
      return 1
    fi
    sleep 0.1
  done
  # A first console program, as the tests' first ones are, before they start
  # side by side.
  if ! wine cmd /c exit >"$prefix/warm-up.log" 2>&1 </dev/null; then
    echo "wine-session: a first program in $prefix failed:" >&2
    cat "$prefix/warm-up.log" >&2
    return 1
  fi
  echo "Wine server of $prefix up"
}

# The keeper of the session $2 runs in prefix $1, and so does its server.
keeper_runs() {
  local pid kind keeper=false server=false
  for pid in $(wine_processes_of "$1"); do
    # A process may end between the listing and this look.
    kind=$({ tr '\0' '\n' <"/proc/$pid/cmdline"; } 2>/dev/null | head -n 2 | tr '\n' ' ')
    case $kind in
      *WineKeeper.exe*)
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "TORUGA_WINE_SESSION=$2" && keeper=true ;;
      *wineserver*) server=true ;;
    esac
  done
  $keeper && $server
}

# Runs the Windows program "$@" in prefix $1 of kind $2. Listing a test
# program's tests (--gtest_list_tests, when it is built) needs neither display
# nor keeper; every other run needs the session's (or the caller's own, in
# TORUGA_DISPLAY and TORUGA_WINE_SESSION). The program's exit code stands,
# and a test program that reported a failed test fails whatever it returned.
run_program() {
  export WINEPREFIX=$1 WINEARCH=$2
  shift 2
  local output status=0
  output=$(mktemp)
  case " $* " in
    *" --gtest_list_tests "*)
      make_prefix "$WINEPREFIX" "$WINEARCH"
      # Into files, not the build's pipe, which Wine's helper processes would
      # hold until the server ends.
      DISPLAY='' wine "$@" >"$output" 2>"$output.errors" </dev/null || status=$?
      cat "$output"
      [ $status -eq 0 ] || cat "$output.errors" >&2
      rm -f "$output" "$output.errors"
      return $status
      ;;
  esac
  local display=${TORUGA_DISPLAY:-$(cat "$session/display" 2>/dev/null || true)}
  local session_name=${TORUGA_WINE_SESSION:-$(session_owner || true)}
  if [ -z "$display" ]; then
    echo "wine-run: no Wine session in $build; run the tests with ctest, whose fixtures start one" >&2
    return 2
  fi
  if ! keeper_runs "$WINEPREFIX" "$session_name"; then
    echo "wine-run: no keeper of this session runs in $WINEPREFIX (its server or its keeper is gone)" >&2
    return 2
  fi
  export DISPLAY=$display
  { wine "$@" || echo "$?" >"$output.status"; } | tee "$output"
  status=$(cat "$output.status" 2>/dev/null || echo 0)
  if [ "$status" -eq 0 ] && grep -q '^\[  FAILED  \]' "$output"; then
    echo "wine-run: the program reported a failed test and exited 0 all the same" >&2
    status=1
  fi
  rm -f "$output" "$output.status"
  return "$status"
}

case $step in
  start)
    start_session
    ;;
  stop)
    require_own_session "leaving it alone" 0
    end_session
    ;;
  start-server)
    require_own_session "not starting a server in it" 1
    prefix=$(realpath -m "$3")
    make_prefix "$prefix" "$4"
    echo "$prefix" >>"$session/prefixes"
    DISPLAY=$(cat "$session/display") start_server "$prefix" "$4" "$caller"
    ;;
  stop-server)
    require_own_session "leaving its server alone" 0
    stop_wine_server "$(realpath -m "$3")"
    ;;
  run)
    shift 2
    run_program "$@"
    ;;
  own-prefix)
    shift 2
    source "$here/own-prefix.sh"
    ;;
  *)
    echo "wine-session: unknown step $step" >&2
    exit 2
    ;;
esac
