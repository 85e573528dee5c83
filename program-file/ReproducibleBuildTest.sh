#!/usr/bin/env bash
# ReproducibleBuildTest.sh SOURCE_DIR BUILD_DIR: the program and the release
# package built from a copy of the sources in another folder, into another
# build folder, under another umask, with other file times and without git,
# have the same bytes as those of BUILD_DIR, so that anyone can check a
# download against the sources. The copy and its build stay for the next
# run, which then builds only what changed.
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$build/app/reproduce
copy=$work/elsewhere/sources
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# Every file of the checkout, new ones too, with their times, so that the
# next run's build sees what changed; but what the package holds of the
# sources gets another time, which the zip must not show.
rm -rf "$copy"
mkdir -p "$copy"
(cd "$source" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -p -t "$copy")
touch -d '2001-02-03 04:05:06' "$copy"/LICENSE "$copy"/README*.md "$copy"/docs/*.png
cmake -S "$copy" -B "$work/other-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE="$(setting CMAKE_BUILD_TYPE)" -DTORUGA_WINDOWS_ARCH="$(setting TORUGA_WINDOWS_ARCH)" >/dev/null

(umask 022 && cmake -DOUTPUT_DIR="$work/package" -P "$build/package.cmake") >"$work/package.log" 2>&1 ||
  { cat "$work/package.log" >&2; echo "FAIL: the package step failed" >&2; exit 1; }
# The copy is no git checkout: it is given the commit's time as anyone
# building from an archive of the sources gives it.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
(umask 077 && SOURCE_DATE_EPOCH=$epoch cmake --build "$work/other-build" --target package -j 4) >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; echo "FAIL: the copy did not build" >&2; exit 1; }

status=0
compare() {
  if ! cmp -s "$1" "$2"; then
    echo "FAIL: two builds of the same sources give another ${1##*/} ($(cmp -l "$1" "$2" | wc -l) bytes differ); the first differences (offset, bytes in octal):" >&2
    cmp -l "$1" "$2" | head -n 10 >&2 || true
    status=1
  fi
}
compare "$build/app/TorugaEdit.exe" "$work/other-build/app/TorugaEdit.exe"
zip=$(cd "$work/package" && ls *.zip)
compare "$work/package/$zip" "$work/other-build/package/$zip"
compare "$work/package/SHA256SUMS" "$work/other-build/package/SHA256SUMS"
[ $status -ne 0 ] || { echo "both builds give:"; cat "$work/package/SHA256SUMS"; }
exit $status
