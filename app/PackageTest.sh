#!/usr/bin/env bash
# PackageTest.sh CPACK BUILD_DIR PACKAGE_NAME: the package step of the build
# gives PACKAGE_NAME.zip holding, in one folder of that name, the program of
# the build byte for byte, both guides and their pictures, prints the
# program's SHA-256 and writes SHA256SUMS, the sums of the program and the zip.
set -euo pipefail
cpack=$1
build=$(cd "$2" && pwd)
name=$3
work=$build/app/package-test
rm -rf "$work"
mkdir -p "$work"
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

(cd "$build" && "$cpack" --config CPackConfig.cmake -B "$work") >"$work/output" 2>&1 ||
  { cat "$work/output" >&2; echo "FAIL: the package step failed" >&2; exit 1; }
zip=$work/$name.zip
[ -f "$zip" ] || { cat "$work/output" >&2; echo "FAIL: no $name.zip" >&2; exit 1; }

expected="$name/README.ja.md
$name/README.md
$name/TorugaEdit.exe
$name/docs/1-character.png
$name/docs/2-all-characters.png
$name/docs/3-other.png"
listed=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(i.filename for i in zipfile.ZipFile(sys.argv[1]).infolist() if not i.is_dir())))' "$zip")
[ "$listed" = "$expected" ] || fail "the package holds:
$listed
instead of:
$expected"

python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' \
  "$zip" "$name/TorugaEdit.exe" >"$work/TorugaEdit.exe" 2>/dev/null || true
cmp -s "$work/TorugaEdit.exe" "$build/app/TorugaEdit.exe" || fail "the package's program is not the build's"

sum=$(sha256sum <"$build/app/TorugaEdit.exe" | cut -d' ' -f1)
grep -qF "TorugaEdit.exe SHA-256: $sum" "$work/output" || fail "the package step does not print the program's SHA-256 $sum:
$(cat "$work/output")"

sums=$work/SHA256SUMS
if [ ! -f "$sums" ]; then
  fail "no SHA256SUMS beside the zip"
elif [ "$(cut -d' ' -f3 "$sums")" != "TorugaEdit.exe
$name.zip" ]; then
  fail "SHA256SUMS names other files:
$(cat "$sums")"
elif ! (cd "$work" && sha256sum --strict --quiet -c SHA256SUMS) >&2; then
  fail "SHA256SUMS does not match the program and the zip"
fi

[ $status -ne 0 ] || echo "$name.zip holds the program and both guides; TorugaEdit.exe SHA-256 $sum"
exit $status
