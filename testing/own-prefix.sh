#!/usr/bin/env bash
# Runs one Windows test program of the build in a Wine prefix of its own (a
# copy of the build's), on a display of its own (1024 x 768), for what the
# shared prefix must not have: a window manager, another screen resolution.
# The prefix and the display go when it ends.
#   own-prefix.sh BUILD NAME [--window-manager] [--dpi N] -- PROGRAM [ARGUMENTS...]
# Passes when the program exits 0 having passed at least one test.
set -euo pipefail
build=$1 name=$2
shift 2
window_manager=false
dpi=
while [ $# -gt 0 ]; do
  case $1 in
    --window-manager) window_manager=true; shift ;;
    --dpi) dpi=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "own-prefix: unknown option $1" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/../tools/virtual-display.sh"
source "$(dirname "$0")/../tools/wine/env.sh"

prefix=$build/prefixes/$name
output=$build/prefixes/$name.log
wm_pid=
cleanup() {
  stop_wine_server "$prefix"
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  [ -z "${VIRTUAL_DISPLAY_PID:-}" ] || stop_virtual_display
  rm -rf "$prefix" "$(wine_prefix_lock "$prefix")"
}
trap cleanup EXIT

# The build's prefix, up in the Wine session's fixture, is the model.
mkdir -p "$build/prefixes"
rm -rf "$prefix"
copy_wine_prefix "$build" "$build/wineprefix" "$prefix"
# The copy's keeper is still the model's.
rm -f "$prefix/keeper.pid"

start_virtual_display
if $window_manager; then
  ready=$prefix/window-manager-ready
  openbox --startup "touch '$ready'" >/dev/null 2>&1 </dev/null &
  wm_pid=$!
  for _ in $(seq 100); do
    [ -f "$ready" ] && break
    sleep 0.1
  done
  if [ ! -f "$ready" ]; then
    echo "own-prefix: openbox did not come up" >&2
    exit 1
  fi
fi

# Read by the build's wine-run.sh and prepare-prefix.sh.
export TORUGA_WINEPREFIX=$prefix TORUGA_DISPLAY=$DISPLAY
export TORUGA_MANAGED_WINDOWS=$($window_manager && echo Y || echo N)
export TORUGA_DPI=$dpi
# Into a file, not a pipe: Wine's helper processes keep what they inherit
# open until the prefix's server ends.
status=0
"$build/wine-run.sh" "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
if [ "$status" -eq 0 ] && ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.' "$output"; then
  echo "own-prefix: the program passed no test" >&2
  status=1
fi
rm -f "$output"
exit "$status"
