#!/usr/bin/env bash
# The full disk of the test of a failed write: a small tmpfs mounted in a
# folder of the build, holding a sparse save, and filled to the last block.
#   FullDiskFixture.sh setup FOLDER LAYOUT  mounts FOLDER/disk and fills it;
#                                           LAYOUT is the FullDiskLayout program
#   FullDiskFixture.sh cleanup FOLDER       unmounts it and removes FOLDER
# Where mounting is impossible (not root, no mount rights), setup fails in CI
# and elsewhere leaves the reason for the test to skip with (cannot-mount.sh).
set -eu
action=$1
folder=$2
layout=${3:-}
disk=$folder/disk
save=$disk/雷鳴城S1.QRM
source "$(dirname "$0")/cannot-mount.sh"

unmount() {
  mountpoint -q "$disk" || return 0
  for _ in $(seq 50); do
    umount "$disk" 2>/dev/null && return 0
    sleep 0.1
  done
  # Still busy (a Wine process not yet gone): detach it, so none stays behind.
  umount -l "$disk"
}

# Data up to the hole (the budget among it), the hole where the SOLDIER and
# MAXSOLDIER arrays lie, data again (the other six stat arrays) up to the end
# of the save's last word, as the save layout places them. Text, so that no
# byte of it looks like a word the test writes.
make_sparse_save() {
  local hole_start hole_end save_end
  read -r hole_start hole_end save_end < <("$layout")
  yes 'save data page by page 0123456789' | head -c "$hole_start" >"$save"
  truncate -s "$hole_end" "$save"
  yes 'after the hole' | head -c $((save_end - hole_end)) >>"$save"
}

case $action in
  setup)
    unmount
    trap '[ $? = 0 ] || unmount' EXIT
    rm -rf "$folder"
    mkdir -p "$disk"
    if ! reason=$(mount -t tmpfs -o size=1m,mode=0755 tmpfs "$disk" 2>&1); then
      cannot_mount "$folder" "cannot mount a small file system here: ${reason%%$'\n'*}"
    fi
    make_sparse_save
    # dd ends with "No space left on device", which is the point.
    dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null || true
    free=$(stat -f -c %a "$disk")
    if [ "$free" != 0 ]; then
      echo "the disk still has $free free blocks" >&2
      exit 1
    fi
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
