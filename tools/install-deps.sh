#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, where missing.
set -euo pipefail
packages=(g++ clang libclang-rt-14-dev cmake ninja-build libgtest-dev python3
          g++-mingw-w64-x86-64-posix mingw-w64-tools
          wine wine64 xvfb fonts-noto-cjk fonts-ipafont-gothic xdotool imagemagick x11-apps e2fsprogs util-linux procps)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q </dev/null
"${sudo[@]}" apt-get install -y -q "${missing[@]}" </dev/null
