#!/bin/sh
# Brings a private Wine prefix (WINEPREFIX) up and sets what a test or demo run needs:
# a persistent server, no window-manager waits, and Japanese fonts for the
# Japanese UI font names in any locale.
set -e
wineserver -p
wine wineboot
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
for face in 'ＭＳ Ｐゴシック' 'ＭＳ ゴシック' 'MS Shell Dlg' 'MS Shell Dlg 2' 'Tahoma' 'MS UI Gothic'; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d 'Noto Sans CJK JP' /f
done
