#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, where missing,
# and with npm the checker of the CI description (action-validator).
# The editor is a 32-bit program: Wine runs it with its 32-bit part
# (wine32 from Debian's i386 architecture) beside the 64-bit one.
set -euo pipefail
# The names are those of Debian 12 and 13, where the project is tested; Ubuntu
# 24.04 and later has the same, and so has Debian's next release (testing and
# unstable, sid, which have no VERSION_ID). Elsewhere with apt they are tried
# all the same.
# shellcheck disable=SC1091
[ -r /etc/os-release ] && . /etc/os-release
system="${PRETTY_NAME:-${ID:-an unnamed system}}"
needs="it needs Debian 12, 13, testing or unstable, or Ubuntu 24.04 or later, on amd64, with apt-get and i386 packages"
next_debian() { [ "${ID:-}" = debian ] && [ -z "${VERSION_ID:-}" ]; }
known_system() {
  case "${ID:-}" in
    debian) [ "${VERSION_ID:-}" = 12 ] || [ "${VERSION_ID:-}" = 13 ] || next_debian ;;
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
wine_packages=(wine wine64 wine32:i386)
packages=(g++ clang libclang-rt-dev cmake ninja-build libgtest-dev python3 fuse3 libfuse3-dev pkg-config
          g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 mingw-w64-tools
          "${wine_packages[@]}" xvfb fonts-noto-cjk fonts-ipafont-gothic xdotool imagemagick x11-apps openbox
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

# Debian's next release changes every day, and its 64-bit and 32-bit Wine
# packages sometimes cannot be installed together for a while: there, and
# there only, the rest is installed without them, and the Wine tests cannot
# run. Elsewhere a Wine that does not install is an error.
leave_out_wine_if_it_cannot_install() {
  local rest=() p trial why
  apt-get install -s -q "${missing[@]}" >/dev/null 2>&1 </dev/null && return
  for p in "${missing[@]}"; do
    [[ " ${wine_packages[*]} " == *" $p "* ]] || rest+=("$p")
  done
  [ ${#rest[@]} -lt ${#missing[@]} ] || return 0
  apt-get install -s -q ${rest[@]+"${rest[@]}"} >/dev/null 2>&1 </dev/null || return 0
  # apt's solver ends its account with the package that breaks the other.
  trial=$(apt-get install -s -q "${wine_packages[@]}" 2>&1 </dev/null) || true
  why=$(grep -E ' (Breaks|Conflicts) ' <<<"$trial" | tail -n 1 | sed 's/^ *[0-9]*\. *//')
  [ -n "$why" ] || why=$(grep -m 1 '^E: ' <<<"$trial" | sed 's/^E: //')
  echo "install-deps: ${wine_packages[*]} cannot be installed on $system today ($why): installing the rest; the Wine tests cannot run here" >&2
  missing=(${rest[@]+"${rest[@]}"})
}

if [ ${#missing[@]} -gt 0 ] || $add_i386; then
  export DEBIAN_FRONTEND=noninteractive
  if $add_i386; then "${sudo[@]}" dpkg --add-architecture i386; fi
  "${sudo[@]}" apt-get update -q </dev/null
  ! next_debian || leave_out_wine_if_it_cannot_install
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get install -y -q "${missing[@]}" </dev/null
  fi
fi

validator=(@action-validator/cli@0.6.0 @action-validator/core@0.6.0)
if ! npm ls -g --depth=0 "${validator[@]}" >/dev/null 2>&1; then
  echo "Installing: ${validator[*]}"
  "${sudo[@]}" npm install -g --no-audit --no-fund "${validator[@]}" </dev/null
fi
