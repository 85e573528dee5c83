#!/usr/bin/env bash
# PackageTest.sh SOURCE_DIR BUILD_DIR KIND COMPILER: the package step of the build
# gives TorugaEdit-<version>-KIND.zip, named by the version the program
# carries in its VERSIONINFO, holding in one folder of that name the program
# of the build byte for byte, its licence, the notices of the runtime linked
# into it, both guides and their pictures, in the order of their names, each
# with the package's time and a plain file's attributes and nothing of the
# builder (no owner, no other times); it prints the program's SHA-256 and
# writes SHA256SUMS, the sums of the program and the zip.
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
compiler=$4
name=TorugaEdit-$(python3 "$source/tools/release/program_version.py" "$build/app/TorugaEdit.exe")-$3
work=$build/app/package-test
rm -rf "$work"
mkdir -p "$work"
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

cmake -DOUTPUT_DIR="$work" -P "$build/package.cmake" >"$work/output" 2>&1 ||
  { cat "$work/output" >&2; echo "FAIL: the package step failed" >&2; exit 1; }
zip=$work/$name.zip
[ -f "$zip" ] || { cat "$work/output" >&2; ls "$work" >&2; echo "FAIL: no $name.zip" >&2; exit 1; }

expected="$name/LICENSE
$name/NOTICES.txt
$name/README.ja.md
$name/README.md
$name/TorugaEdit.exe
$name/docs/1-character.png
$name/docs/2-all-characters.png
$name/docs/3-other.png"
listed=$(python3 -c 'import sys, zipfile; print("\n".join(i.filename for i in zipfile.ZipFile(sys.argv[1]).infolist()))' "$zip")
[ "$listed" = "$expected" ] || fail "the package holds, in this order:
$listed
instead of:
$expected"

# The package's time: SOURCE_DATE_EPOCH's, else the commit's, else 1980's.
if [ -n "${SOURCE_DATE_EPOCH+set}" ]; then
  epoch=$SOURCE_DATE_EPOCH
elif [ -e "$source/.git" ]; then
  epoch=$(git -C "$source" log -1 --format=%ct)
else
  epoch=315532800
fi
entries=$(python3 - "$zip" "$epoch" <<'PY'
import sys, time, zipfile
year, month, day, hour, minute, second = time.gmtime(int(sys.argv[2]))[:6]
expected_time = (year, month, day, hour, minute, second - second % 2)
for info in zipfile.ZipFile(sys.argv[1]).infolist():
    mode = 0o100755 if info.filename.endswith(".exe") else 0o100644
    found = (info.date_time, info.create_system, oct(info.external_attr >> 16), info.extra, info.compress_type)
    wanted = (expected_time, 3, oct(mode), b"", zipfile.ZIP_DEFLATED)
    if found != wanted:
        print(f"{info.filename}: (time, system, mode, extra fields, method) {found}, not {wanted}")
PY
)
[ -z "$entries" ] || fail "the package's entries carry other times or attributes:
$entries"

unpacked=$work/unpacked
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$unpacked" ||
  fail "the package does not unpack"
for file in TorugaEdit.exe:app/TorugaEdit.exe LICENSE:LICENSE README.md:README.md README.ja.md:README.ja.md; do
  packed=$unpacked/$name/${file%%:*}
  case ${file#*:} in app/*) original=$build/${file#*:} ;; *) original=$source/${file#*:} ;; esac
  cmp -s "$packed" "$original" || fail "the package's ${file%%:*} is not ${file#*:} of the build"
done
# SHA256SUMS names the program beside the zip, as a release publishes both.
cp "$unpacked/$name/TorugaEdit.exe" "$work/" 2>/dev/null || true

# The notices carry, whole, the copyright file of the package that installed
# each runtime library the compiler links statically (asked of the compiler
# here, where the package step reads the link's map).
notices=$unpacked/$name/NOTICES.txt
for library in libstdc++.a libgcc.a libgcc_eh.a libmingwex.a libmingw32.a libmsvcrt.a crt2u.o; do
  path=$(realpath "$("$compiler" -print-file-name="$library")")
  package=$(dpkg-query --search "$path" | head -n 1 | cut -d: -f1) ||
    { fail "no Debian package installed $path"; continue; }
  listed=$(grep -F -- "- $package " "$notices" 2>/dev/null | head -n 1)
  [[ ", ${listed#*: }," == *", $library,"* ]] || fail "NOTICES.txt does not name $library of $package"
  python3 -c 'import sys; sys.exit(open(sys.argv[1]).read().rstrip() not in open(sys.argv[2]).read())' \
    "/usr/share/doc/$package/copyright" "$notices" 2>/dev/null ||
    fail "NOTICES.txt does not hold the copyright file of $package, whose $library the program links"
done
# A library that no package installed has no licence to name: the package
# step stops rather than ship a zip without it.
mkdir -p "$work/unknown"
printf 'Archive member included to satisfy reference by file (symbol)\n\n%s(strange.o)\n                              main.o (strange)\n' \
  "$work/unknown/libunknown.a" >"$work/unknown/link.map"
if python3 "$source/cmake/make_notices.py" "$work/unknown/link.map" "$work/unknown/NOTICES.txt" 2>"$work/unknown/error"; then
  fail "the notices were written although no package installed $work/unknown/libunknown.a"
elif ! grep -qF "libunknown.a" "$work/unknown/error"; then
  fail "the notices step failed on a library of no package without naming it: $(cat "$work/unknown/error")"
fi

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
# Beside the zip only what a release publishes.
[ "$(ls "$work" | grep -vx -e output -e TorugaEdit.exe -e unpacked -e unknown)" = "SHA256SUMS
$name.zip" ] || fail "the package folder holds more than the zip and SHA256SUMS: $(ls "$work")"

[ $status -ne 0 ] || echo "$name.zip holds the program, its licence and notices, and both guides; TorugaEdit.exe SHA-256 $sum"
exit $status
