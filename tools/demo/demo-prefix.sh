#!/usr/bin/env bash
# demo-prefix.sh BUILD_DIR SAVE_FOLDER [managed|unmanaged]
# Sets up the private demo prefix named by WINEPREFIX as the game's installer
# would leave it: the default value of the game's registry key names
# SAVE_FOLDER, and the Japanese UI font names map to an installed Japanese
# font. "unmanaged" is for a display without a window manager, where Wine
# places the windows itself. Leaves the prefix's server running.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
save_folder=$2
placement=${3:-managed}

# The marker outside the prefix records which set-up made it, so a changed
# set-up is applied again.
ready="$WINEPREFIX.ready"
source "$here/../wine/env.sh"
remove_prefix_without_32_bit_part "$WINEPREFIX"
setup=$here/../wine/prepare-prefix.sh
setup_version=$(sha256sum <"$setup")
if [ "$(cat "$ready" 2>/dev/null)" != "$setup_version" ]; then
  [ -d "$WINEPREFIX" ] || echo "run: creating the demo Wine prefix $WINEPREFIX (once; takes about half a minute)"
  mkdir -p "$WINEPREFIX"
  bash "$setup" >/dev/null 2>&1 </dev/null || { echo "run: could not set up the demo prefix $WINEPREFIX" >&2; exit 1; }
  echo "$setup_version" >"$ready"
fi
# Wine draws the buttons of the title bars it paints itself with its Marlett
# font, which it does not always find where it is installed.
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [ ! -f "$fonts/marlett.ttf" ] && [ -f /usr/share/wine/fonts/marlett.ttf ]; then
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
fi
# One server for all that follows (it may run already). Wine's helper
# processes start with the first command and keep its output open: give them
# none, so that the output of the commands below can be read.
wineserver -p >/dev/null 2>&1 </dev/null || true
managed=Y
[ "$placement" = unmanaged ] && managed=N
set_window_placement "$managed" >/dev/null 2>&1 </dev/null

game_folder=$(winepath -w "$save_folder" 2>/dev/null </dev/null)
wine reg add "HKCU\\$(game_key "$build")" /ve /t REG_SZ /d "$game_folder" /f >/dev/null 2>&1 </dev/null
