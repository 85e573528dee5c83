# Sourced: starts Xvfb on a free display (1024 x 768) and exports DISPLAY;
# stop_virtual_display ends it.
start_virtual_display() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 </dev/null &
  VIRTUAL_DISPLAY_PID=$!
  local number
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
}

stop_virtual_display() {
  kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
}
