#!/usr/bin/env bash
# The sources tools/in-debian-root.sh gives a root, from a mirror in a folder:
# the release's suite where the mirror serves it, a failure naming the
# release where it does not, and a copy past its Valid-Until date refused
# unless DEBIAN_ACCEPT_EXPIRED=1 asks for it, and then with apt told so.
set -euo pipefail
export LC_ALL=C
script=$(dirname "$0")/in-debian-root.sh
mirror=$(mktemp -d)
trap 'rm -rf "$mirror"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# release_file SUITE [VALID_UNTIL]: the mirror serves SUITE.
release_file() {
  mkdir -p "$mirror/dists/$1"
  { echo "Suite: $1"; [ -z "${2:-}" ] || echo "Valid-Until: $2"; } >"$mirror/dists/$1/Release"
}
release_file current
release_file ahead "$(date -u -d '+3 days' '+%a, %d %b %Y %H:%M:%S UTC')"
release_file behind "$(date -u -d '2026-11-06 08:08:01' '+%a, %d %b %Y %H:%M:%S UTC')"
no_check='Acquire::Check-Valid-Until "false";'

# sources RELEASE [ACCEPT]: the script's output and its exit status.
sources() {
  out=$(DEBIAN_MIRROR="file://$mirror" DEBIAN_RELEASE=$1 DEBIAN_ACCEPT_EXPIRED=${2:-} "$script" --sources 2>&1) && code=0 || code=$?
}

for release in current ahead; do
  sources $release
  if [ "$code" != 0 ] || [ "$out" != "deb file://$mirror $release main" ]; then
    fail "$release: a served and current release gives not its one source ($code): $out"
  fi
done

sources behind
[ "$code" != 0 ] || fail "an out-of-date copy is used unasked: $out"
grep -qF 'Valid-Until passed: behind since 2026-11-06' <<<"$out" || fail "the refusal does not say since when: $out"
grep -qF 'DEBIAN_ACCEPT_EXPIRED=1' <<<"$out" || fail "the refusal does not name the setting: $out"
sources behind yes
[ "$code" != 0 ] || fail "DEBIAN_ACCEPT_EXPIRED=yes is taken for 1: $out"
sources behind 1
[ "$code" = 0 ] || fail "DEBIAN_ACCEPT_EXPIRED=1 does not use the out-of-date copy ($code): $out"
[ "$(grep -c 'out-of-date copy' <<<"$out")" = 1 ] || fail "using the out-of-date copy is not said in one line: $out"
grep -qxF "deb file://$mirror behind main" <<<"$out" || fail "no source for the out-of-date copy: $out"
grep -qxF "$no_check" <<<"$out" || fail "the root's apt is not told to take the out-of-date copy: $out"
sources current 1
! grep -qF "$no_check" <<<"$out" || fail "a current copy turns the date check off: $out"

sources absent
if [ "$code" = 0 ] || ! grep -qF "serves no Debian absent" <<<"$out"; then
  fail "a release the mirror does not serve is not refused by name ($code): $out"
fi

[ $status -ne 0 ] || echo "the root's sources: served suites only, an out-of-date copy only when asked"
exit $status
