#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, where missing,
# and with npm the checker of the CI description (action-validator).
# The editor is a 32-bit program: Wine runs it with its 32-bit part
# (wine32 from Debian's i386 architecture) beside the 64-bit one.
set -euo pipefail
# The names are those of Debian 12 and 13, where the project is tested; Ubuntu
# 24.04 and later has the same. Elsewhere with apt they are tried all the same.
# shellcheck disable=SC1091
[ -r /etc/os-release ] && . /etc/os-release
system="${PRETTY_NAME:-${ID:-an unnamed system}}"
needs="it needs Debian 12 or 13 or Ubuntu 24.04 or later, on amd64, with apt-get and i386 packages"
known_system() {
  case "${ID:-}" in
    debian) [ "${VERSION_ID:-}" = 12 ] || [ "${VERSION_ID:-}" = 13 ] ;;
    ubuntu) [ "${VERSION_ID%%.*}" -ge 24 ] 2>/dev/null ;;
    *) false ;;
  esac
}
if ! command -v apt-get >/dev/null; then
  echo "install-deps: this system ($system) has no apt-get; $needs" >&2
  exit 1
fi
# Wine's 32-bit part for the 32-bit editor comes from the i386 architecture.
if [ "$(dpkg --print-architecture)" != amd64 ]; then
  echo "install-deps: this system ($system) is not amd64 but $(dpkg --print-architecture); $needs" >&2
  exit 1
fi
known_system || echo "install-deps: this system ($system) is not one the project knows; $needs; trying the same package names" >&2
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
