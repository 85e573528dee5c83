#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, where missing,
# and with npm the checker of the CI description (action-validator).
# The editor is a 32-bit program: Wine runs it with its 32-bit part
# (wine32 from Debian's i386 architecture) beside the 64-bit one.
set -euo pipefail
packages=(g++ clang libclang-rt-dev cmake ninja-build libgtest-dev python3 fuse3 libfuse3-dev pkg-config
          g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 mingw-w64-tools
          wine wine64 wine32:i386 xvfb fonts-noto-cjk fonts-ipafont-gothic xdotool imagemagick x11-apps openbox
          e2fsprogs util-linux procps)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# npm may come with a Node.js of another source than Debian's; only without one
# does Debian's go in.
command -v npm >/dev/null || packages+=(nodejs npm)
add_i386=false
dpkg --print-foreign-architectures | grep -qx i386 || add_i386=true
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || $add_i386; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if $add_i386; then "${sudo[@]}" dpkg --add-architecture i386; fi
  "${sudo[@]}" apt-get update -q </dev/null
  "${sudo[@]}" apt-get install -y -q "${missing[@]}" </dev/null
fi

validator=(@action-validator/cli@0.6.0 @action-validator/core@0.6.0)
if ! npm ls -g --depth=0 "${validator[@]}" >/dev/null 2>&1; then
  echo "Installing: ${validator[*]}"
  "${sudo[@]}" npm install -g --no-audit --no-fund "${validator[@]}" </dev/null
fi
