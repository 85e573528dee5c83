# Sourced by session.sh for its step own-prefix: runs one Windows test program
# of the build in a Wine prefix of its own (a copy of the build's), on a
# display of its own (1024 x 768), for what the shared prefix must not have:
# a window manager, another screen resolution. The prefix and the display go
# when it ends.
#   own-prefix NAME [--window-manager] [--dpi N] -- PROGRAM [ARGUMENTS...]
# Passes when the program exits 0 having passed at least one test.
name=$1
shift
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

prefix=$build/prefixes/$name
output=$build/prefixes/$name.log
wm_pid=
cleanup() {
  stop_wine_server "$prefix"
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  [ -z "${VIRTUAL_DISPLAY_PID:-}" ] || stop_virtual_display
  rm -rf "$prefix"
}
trap cleanup EXIT

# The build's prefix, made before the session's server came up, is the model.
rm -rf "$prefix"
copy_prefix "$build/wineprefix" "$prefix"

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

# Read by prepare-prefix.sh.
export TORUGA_MANAGED_WINDOWS=$($window_manager && echo Y || echo N)
export TORUGA_DPI=$dpi
export TORUGA_DISPLAY=$DISPLAY TORUGA_WINE_SESSION="own-prefix $$"
start_server "$prefix" win64 "$TORUGA_WINE_SESSION" >/dev/null
# Into a file, not a pipe: Wine's helper processes keep what they inherit
# open until the prefix's server ends.
status=0
run_program "$prefix" win64 "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
if [ "$status" -eq 0 ] && ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.' "$output"; then
  echo "own-prefix: the program passed no test" >&2
  status=1
fi
rm -f "$output"
exit "$status"
