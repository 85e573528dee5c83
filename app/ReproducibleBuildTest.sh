#!/usr/bin/env bash
# ReproducibleBuildTest.sh SOURCE_DIR BUILD_DIR: the program built from a copy
# of the sources in another folder, into another build folder, has the same
# bytes as the program of BUILD_DIR, so that anyone can check a download
# against the sources. The copy and its build stay for the next run, which
# then builds only what changed.
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$build/app/reproduce
copy=$work/elsewhere/sources
program=app/TorugaEdit.exe
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# Every file of the checkout, new ones too, with their times, so that the
# next run's build sees what changed.
rm -rf "$copy"
mkdir -p "$copy"
(cd "$source" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -p -t "$copy")
cmake -S "$copy" -B "$work/other-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE="$(setting CMAKE_BUILD_TYPE)" -DTORUGA_WINDOWS_ARCH="$(setting TORUGA_WINDOWS_ARCH)" >/dev/null
cmake --build "$work/other-build" --target TorugaEdit -j 4 >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; echo "FAIL: the copy did not build" >&2; exit 1; }

if ! cmp -s "$build/$program" "$work/other-build/$program"; then
  echo "FAIL: two builds of the same sources differ ($(cmp -l "$build/$program" "$work/other-build/$program" | wc -l) bytes); the first differences (offset, bytes in octal):" >&2
  cmp -l "$build/$program" "$work/other-build/$program" | head -n 10 >&2 || true
  exit 1
fi
echo "both builds give $(sha256sum <"$build/$program" | cut -d' ' -f1)"
