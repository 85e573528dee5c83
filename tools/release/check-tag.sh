#!/usr/bin/env bash
# check-tag.sh TAG PROGRAM: a release's tag is v followed by the version the
# program carries in its VERSIONINFO (v1.01 for 1.01), the version players see
# in the program file's properties; any other tag is refused before anything
# is packaged or published. Run by the release job of the workflow.
set -euo pipefail
tag=$1
program=$2
version=$(python3 "$(dirname "$0")/program_version.py" "$program")
if [ "$tag" != "v$version" ]; then
  echo "FAIL: the tag \"$tag\" is not the program's version: ${program##*/} carries $version in its VERSIONINFO, so its release is tagged v$version" >&2
  exit 1
fi
echo "the tag $tag is the version of ${program##*/}"
