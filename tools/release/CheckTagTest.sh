#!/usr/bin/env bash
# CheckTagTest.sh PROGRAM RELEASE OTHER_RELEASE UNVERSIONED_PROGRAM: the
# release job's tag check (check-tag.sh) passes v<RELEASE> for PROGRAM, whose
# VERSIONINFO carries RELEASE, and refuses, naming the tag and the tag it
# wants, every other tag; a program without a VERSIONINFO has no tag at all.
set -euo pipefail
program=$1
release=$2
other=$3
unversioned=$4
check=$(dirname "$0")/check-tag.sh
refused="is not the program's version: ${program##*/} carries $release in its VERSIONINFO, so its release is tagged v$release"

# tag | program | what the check prints when it refuses (none: it passes)
cases="v$release|$program|
$release|$program|$refused
V$release|$program|$refused
v$release-rc|$program|$refused
v${release}0|$program|$refused
refs/tags/v$release|$program|$refused
v$other|$program|$refused
v|$unversioned|no version resource"

status=0
while IFS='|' read -r tag file expected; do
  if output=$(bash "$check" "$tag" "$file" 2>&1); then
    [ -z "$expected" ] || { echo "FAIL: the tag \"$tag\" passes for ${file##*/}: $output" >&2; status=1; }
  elif [ -z "$expected" ]; then
    echo "FAIL: the tag \"$tag\" is refused for ${file##*/}: $output" >&2
    status=1
  elif ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL: the tag \"$tag\" is refused for ${file##*/}, but the check does not say \"$expected\": $output" >&2
    status=1
  else
    echo "refused as it must be: \"$tag\" for ${file##*/}"
  fi
done <<<"$cases"
exit $status
