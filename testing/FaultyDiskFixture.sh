#!/usr/bin/env bash
# The failing disk of the tests of failed reads and writes: a FUSE file
# system of our own (faulty-disk/FaultyDisk.c) serving the files of a folder
# of the build, and failing with EIO the byte ranges a control file names.
#   FaultyDiskFixture.sh setup FOLDER    builds it and mounts FOLDER/disk,
#                                        serving FOLDER/backing, ruled by
#                                        FOLDER/faults
#   FaultyDiskFixture.sh cleanup FOLDER  unmounts it and removes FOLDER
# Where it cannot be mounted (no /dev/fuse, no libfuse3, no mount rights),
# setup fails in CI and elsewhere leaves the reason for the tests to skip with
# (cannot-mount.sh).
set -eu
action=$1
folder=$2
disk=$folder/disk
here=$(cd "$(dirname "$0")" && pwd)
source_file=$here/faulty-disk/FaultyDisk.c
source "$here/cannot-mount.sh"

unmount() {
  mountpoint -q "$disk" 2>/dev/null || return 0
  for _ in $(seq 50); do
    fusermount3 -u "$disk" 2>/dev/null && return 0
    sleep 0.1
  done
  # Still busy (a Wine process not yet gone): detach it, so none stays behind.
  fusermount3 -u -z "$disk"
}

case $action in
  setup)
    unmount
    trap '[ $? = 0 ] || unmount' EXIT
    rm -rf "$folder"
    mkdir -p "$disk" "$folder/backing"
    [ -c /dev/fuse ] || cannot_mount "$folder" "no /dev/fuse on this system"
    command -v fusermount3 >/dev/null || cannot_mount "$folder" "no fusermount3 (Debian's fuse3)"
    cflags=$(pkg-config --cflags --libs fuse3 2>/dev/null) || cannot_mount "$folder" "no libfuse3 to build the file system with (Debian's libfuse3-dev)"
    # shellcheck disable=SC2086
    cc -O2 -Wall -Wextra -Werror -o "$folder/faulty-disk" "$source_file" $cflags
    : >"$folder/faults"
    if ! reason=$("$folder/faulty-disk" "$folder/backing" "$folder/faults" "$disk" 2>&1); then
      cannot_mount "$folder" "cannot mount a FUSE file system here: ${reason%%$'\n'*}"
    fi
    mountpoint -q "$disk"
    ;;
  cleanup)
    unmount
    rm -rf "$folder"
    ;;
  *)
    echo "usage: $0 setup|cleanup FOLDER" >&2
    exit 2
    ;;
esac
