#!/usr/bin/env bash
# SessionTest.sh BUILD_DIR: the Wine session of a build folder of the test's
# own (with a copy of BUILD_DIR's prefix). While the run that holds it lives,
# another is refused, naming it, and cannot stop its display; once that run
# is killed, the next start ends what it left (its display, its server, its
# keeper, whose server is gone too) and brings up a session that runs programs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
real_build=$(cd "$1" && pwd)
source "$here/env.sh"
build=$real_build/tools/wine/session-test
prefix=$build/wineprefix
session() { bash "$here/session.sh" "$@"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
runs() { [ -d "/proc/$1" ]; }
keeper_of() {
  local pid
  for pid in $(wine_processes_of "$prefix"); do
    if tr '\0' '\n' <"/proc/$pid/cmdline" | grep -q WineKeeper; then echo "$pid"; fi
  done
}
cleanup() {
  [ -z "${first_run:-}" ] || kill -9 "$first_run" 2>/dev/null || true
  session stop "$build" >/dev/null 2>&1 || true
  stop_wine_server "$prefix"
  local pid
  pid=$(cat "$build/wine-session/display-pid" 2>/dev/null) || pid=
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$build"
}
trap cleanup EXIT

rm -rf "$build"
mkdir -p "$build/tools/wine"
ln -s "$real_build/tools/wine/WineKeeper.exe" "$build/tools/wine/"
copy_prefix "$real_build/wineprefix" "$prefix"

# The first run: its session, server and keeper, then it waits to be killed.
setsid bash -c 'bash "$1/session.sh" start "$2" && bash "$1/session.sh" start-server "$2" "$3" win64 && exec sleep 600' \
  _ "$here" "$build" "$prefix" >"$build/first-run.log" 2>&1 &
first_run=$!
for _ in $(seq 600); do
  grep -q '^Wine server of .* up$' "$build/first-run.log" && break
  runs "$first_run" || fail "the first run ended: $(cat "$build/first-run.log")"
  sleep 0.1
done
grep -q '^Wine server of .* up$' "$build/first-run.log" || fail "the first run's server did not come up"
display=$(cat "$build/wine-session/display-pid")
keeper=$(keeper_of)
[ -n "$keeper" ] || fail "no keeper in the first run's prefix"

# A second run while the first lives: refused in one line naming the first;
# its stop leaves the first's session running.
if refusal=$(session start "$build" 2>&1); then fail "a second session started: $refusal"; fi
[ "$(wc -l <<<"$refusal")" -eq 1 ] && [[ "$refusal" == *"in use by another run (pid $first_run, sleep 600, since "* ]] ||
  fail "the refusal does not name the first run in one line: $refusal"
session stop "$build" 2>/dev/null
session stop-server "$build" "$prefix" 2>/dev/null
runs "$display" || fail "the second run's stop ended the first run's display"
[ "$(keeper_of)" = "$keeper" ] || fail "the second run's stop ended the first run's keeper"

# The first run is killed, and its server dies, leaving its display and keeper.
kill -9 "$first_run"
first_run=
for pid in $(wine_processes_of "$prefix"); do
  [[ "$(readlink "/proc/$pid/exe")" != *wineserver* ]] || kill -9 "$pid"
done

taken=$(session start "$build") || fail "the session left by a killed run was not taken over: $taken"
[[ "$taken" == *"ending the session left by a run that is gone"* ]] || fail "the start did not say it ended the old session: $taken"
for _ in $(seq 50); do runs "$display" || break; sleep 0.1; done
runs "$display" && fail "the killed run's display still runs"
session start-server "$build" "$prefix" win64 >/dev/null
if runs "$keeper"; then fail "the killed run's keeper still runs"; fi
[ -n "$(keeper_of)" ] || fail "no keeper of the new session"
exit_code=0
session run "$build" "$prefix" win64 cmd /c exit 3 >/dev/null 2>&1 || exit_code=$?
[ "$exit_code" -eq 3 ] || fail "a program in the new session ended with $exit_code, not its own 3"
session stop "$build"
[ -z "$(wine_processes_of "$prefix")" ] || fail "the session's stop left Wine processes in its prefix"
echo "a live session refuses a second run; a dead one is ended and replaced"
