#!/usr/bin/env bash
# Brings a private Wine prefix (WINEPREFIX) up and sets what a test or demo run needs:
# a persistent server, no window-manager waits, and Japanese fonts for the
# Japanese UI font names in any locale. A prefix of a test's own may ask for
# windows that a window manager frames (TORUGA_MANAGED_WINDOWS=Y) and for
# another screen resolution (TORUGA_DPI, in dots per inch).
set -euo pipefail
source "$(dirname "$0")/env.sh"
wineserver -p
wine wineboot
set_window_placement "${TORUGA_MANAGED_WINDOWS:-N}"
if [ -n "${TORUGA_DPI:-}" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$TORUGA_DPI" /f
fi
# The window's layout is measured in ＭＳ Ｐゴシック; the IPA gothic faces share
# its metrics, so captions and notes fit where they were designed to fit.
replace_font() {
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$1" /d "$2" /f
}
replace_font 'ＭＳ Ｐゴシック' 'IPAPGothic'
replace_font 'ＭＳ ゴシック' 'IPAGothic'
for face in 'MS Shell Dlg' 'MS Shell Dlg 2' 'Tahoma' 'MS UI Gothic'; do
  replace_font "$face" 'Noto Sans CJK JP'
done
