#!/usr/bin/env bash
# The failing disk's fixture on a system without FUSE (/dev/fuse hidden in a
# mount namespace of the test's own): with CI set, its setup fails with the
# reason, and so the failing-disk tests fail; without CI, it succeeds and
# leaves the reason that those tests skip with.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$1
mkdir -p "$folder"
log=$folder.log

# In a mount namespace of its own whose /dev passes no mount on: "$@".
# (unshare's own way, making the whole tree private, fails in a chroot,
# whose root is no mount point.)
in_private_dev() {
  unshare --mount --propagation unchanged bash -c 'mount --make-rprivate /dev && exec "$@"' _ "$@"
}
# setup_without_fuse CI: the fixture's setup with /dev/fuse a plain file.
setup_without_fuse() {
  CI=$1 in_private_dev bash -c \
    'mount --bind "$1" /dev/fuse && exec bash "$2/FaultyDiskFixture.sh" setup "$3"' \
    _ "$folder.not-a-device" "$here" "$folder/disk-fixture"
}
: >"$folder.not-a-device"
if ! in_private_dev true 2>/dev/null; then
  echo "cannot make a mount namespace here, so cannot hide FUSE" >&2
  [ -n "${CI:-}" ] && [ "$CI" != false ] && exit 1
  exit 77
fi

status=0
exit_code=0
setup_without_fuse true >"$log" 2>&1 || exit_code=$?
if [ "$exit_code" -eq 0 ] || ! grep -q 'no /dev/fuse' "$log"; then
  echo "FAIL: with CI set, the setup without FUSE exited $exit_code: $(cat "$log")" >&2
  status=1
fi
exit_code=0
setup_without_fuse '' >"$log" 2>&1 || exit_code=$?
reason=$(cat "$folder/disk-fixture/why-not-mounted" 2>/dev/null || true)
if [ "$exit_code" -ne 0 ] || [ "$reason" != "no /dev/fuse on this system" ]; then
  echo "FAIL: without CI, the setup without FUSE exited $exit_code leaving the reason \"$reason\": $(cat "$log")" >&2
  status=1
fi
bash "$here/FaultyDiskFixture.sh" cleanup "$folder/disk-fixture"
rm -rf "$folder" "$folder.not-a-device" "$log"
[ $status -ne 0 ] || echo "without FUSE: fails in CI, skips with the reason elsewhere"
exit $status
