#!/usr/bin/env bash
# Runs a command in a clone of this checkout's current commit on a fresh Debian,
# as on a newcomer's new machine:
#   tools/in-debian-root.sh ./test.sh
# The root is made anew with Debian's debootstrap (its minimal variant, with git
# and the certificate authorities' package) for DEBIAN_RELEASE (trixie, Debian
# 13, by default), from the Debian mirror this machine's apt uses, or from
# DEBIAN_MIRROR, with the suites of it that the mirror serves; a mirror whose
# copy of the release has passed its Valid-Until date is used only with
# DEBIAN_ACCEPT_EXPIRED=1. It trusts this machine's own certificate
# authorities. --sources prints the root's apt sources and settings, and
# makes no root.
# It lives in a folder under ${TMPDIR:-/var/tmp} (on disk: it grows to several
# GB), outside the checkout, and is deleted at the end, also when this script is
# killed. What Wine, Xvfb and the tests' mounted disks need (/dev, /proc, /sys,
# /tmp, /dev/shm, /dev/pts) is mounted only in a private mount namespace whose
# processes all die with this script, so nothing of it stays mounted; the root
# is deleted from outside that namespace, where those are plain folders.
# Needs root; runs itself with sudo otherwise.
# shellcheck disable=SC2317  # functions run by the guardian, the namespace and traps
set -euo pipefail
shopt -s nullglob
say() { echo "in-debian-root: $*"; }
fail() {
  say "$*" >&2
  exit 1
}

# "URI SUITE" of each source of Debian packages of this machine's apt, in the
# one-line form and in the deb822 form.
host_apt_sources() {
  local one_line=(/etc/apt/sources.list.d/*.list) deb822=(/etc/apt/sources.list.d/*.sources)
  [ ! -f /etc/apt/sources.list ] || one_line+=(/etc/apt/sources.list)
  awk '$1 == "deb" { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } print $i, $(i + 1) }' \
    /dev/null "${one_line[@]}"
  awk 'function flush(  i, j, n, m, u, s) {
         if (types ~ /(^| )deb( |$)/ && enabled != "no") {
           n = split(uris, u, " "); m = split(suites, s, " ")
           for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
         }
         types = uris = suites = enabled = ""
       }
       FNR == 1 || /^[ \t]*$/ { flush() }
       /^#/ || !/:/ { next }
       { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "") }
       key == "types" { types = $0 } key == "uris" { uris = $0 }
       key == "suites" { suites = $0 } key == "enabled" { enabled = tolower($0) }
       END { flush() }' /dev/null "${deb822[@]}"
}

# The root's sources: with DEBIAN_MIRROR that one, otherwise this Debian's own
# with its release's name replaced (bookworm, bookworm-updates and
# bookworm-security become trixie's); which of them the mirror serves is
# checked below.
root_sources() {
  if [ -n "${DEBIAN_MIRROR:-}" ]; then
    echo "deb $DEBIAN_MIRROR $release main"
    return
  fi
  local host_release
  # shellcheck disable=SC1091
  host_release=$(. /etc/os-release && [ "$ID" = debian ] && echo "${VERSION_CODENAME:-}") || return 0
  host_apt_sources | awk -v from="$host_release" -v to="$release" '
    from != "" && ($2 == from || $2 == from "-updates" || $2 == from "-security") {
      sub(/\/+$/, "", $1); sub("^" from, to, $2); line = "deb " $1 " " $2 " main"
      if (!seen[line]++) print line
    }'
}

# The root's apt sources, its mirror and its apt settings (the variables
# sources, mirror and apt_settings), of the suites of root_sources that the
# mirror serves: a release has no -updates or -security suite before it is
# released, and sid and experimental never have one. Each one's release file
# also says until when the mirror's copy of it is current.
choose_sources() {
  local release_file fetched uri suite valid_until now served=() absent=() expired=()
  sources=$(root_sources)
  mirror=$(awk -v r="$release" '$3 == r { print $2; exit }' <<<"$sources")
  [ -n "$mirror" ] || fail "cannot tell which Debian mirror this machine's apt uses; name one in DEBIAN_MIRROR"
  release_file=$(mktemp)
  now=$(date +%s)
  while read -r _ uri suite _; do
    if ! fetched=$(/usr/lib/apt/apt-helper download-file "$uri/dists/$suite/Release" "$release_file" 2>&1 </dev/null); then
      case $fetched in
        *"404"*"Not Found"* | *"File not found"*) absent+=("$suite"); continue ;;
        *) rm -f "$release_file"; fail "cannot read $uri/dists/$suite/Release: $(grep -m 1 '^E: ' <<<"$fetched")" ;;
      esac
    fi
    served+=("deb $uri $suite main")
    valid_until=$(sed -n 's/^Valid-Until: //p' "$release_file")
    if [ -n "$valid_until" ] && [ "$(date -d "$valid_until" +%s)" -lt "$now" ]; then
      expired+=("$suite since $(date -u -d "$valid_until" +%F)")
    fi
  done <<<"$sources"
  rm -f "$release_file"
  [[ " ${absent[*]} " != *" $release "* ]] || fail "$mirror serves no Debian $release"
  [ ${#absent[@]} -eq 0 ] || say "the mirror serves no ${absent[*]}: the root's sources leave them out"
  sources=$(printf '%s\n' "${served[@]}")
  apt_settings=
  if [ ${#expired[@]} -gt 0 ]; then
    [ "${DEBIAN_ACCEPT_EXPIRED:-}" = 1 ] ||
      fail "the mirror's copy is out of date (Valid-Until passed: ${expired[*]}); DEBIAN_ACCEPT_EXPIRED=1 uses it all the same"
    say "using the mirror's out-of-date copy, as DEBIAN_ACCEPT_EXPIRED=1 asks (Valid-Until passed: ${expired[*]})"
    apt_settings='Acquire::Check-Valid-Until "false";'
  fi
}

# Deletes the folder of the root from this mount namespace, where its /dev,
# /proc and /sys are plain folders; refuses while anything is mounted beneath it.
remove_work() {
  local work=$1
  [ -d "$work" ] || return 0
  if awk -v w="$work" '$5 == w || index($5, w "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
    echo "in-debian-root: left $work in place: something is mounted beneath it" >&2
    return 1
  fi
  rm -rf --one-file-system "$work"
}

# Runs as the first process of new mount, PID and IPC namespaces: makes the
# root, clones the checkout into it, mounts what the command needs and runs it
# there. When this process ends, the kernel ends every other one in the
# namespace, and its mounts go with the last.
in_namespace() {
  local work=$1 release=$2 mirror=$3 sources=$4 keyring=$5 clone=$6 passed=$7 apt_settings=$8
  shift 8
  local root=$work/root started=$SECONDS
  mkdir -m 0755 "$root"
  if ! debootstrap --variant=minbase --include=git,ca-certificates --keyring="$keyring" \
      "$release" "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
    tail -n 20 "$work/debootstrap.log" >&2
    echo "in-debian-root: debootstrap of $release from $mirror failed" >&2
    return 1
  fi
  echo "in-debian-root: Debian $(cat "$root/etc/debian_version") made by debootstrap in $((SECONDS - started)) s"
  # A /dev of its own with the devices the tests use, so that nothing in the
  # root can remove one of this machine's.
  mount -t tmpfs -o mode=0755,nosuid tmpfs "$root/dev"
  local node
  for node in null zero full random urandom tty fuse; do
    [ -e "/dev/$node" ] || continue
    touch "$root/dev/$node"
    mount --bind "/dev/$node" "$root/dev/$node"
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
  ln -s pts/ptmx "$root/dev/ptmx"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
  mount -t proc proc "$root/proc"
  mount -t sysfs -o ro sysfs "$root/sys"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/tmp"

  printf '%s\n' "$sources" >"$root/etc/apt/sources.list"
  [ -z "$apt_settings" ] || printf '%s\n' "$apt_settings" >"$root/etc/apt/apt.conf.d/90in-debian-root"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  if [ -d /usr/local/share/ca-certificates ]; then
    cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  fi
  chroot "$root" update-ca-certificates >/dev/null 2>&1
  git -c advice.detachedHead=false clone -q "$work/source.bundle" "$root$clone"
  git -C "$root$clone" remote remove origin

  local environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
                     LANG=C.UTF-8 TERM="${TERM:-dumb}"
                     NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)
  local name
  for name in $passed; do
    [ -z "${!name+set}" ] || environment+=("$name=${!name}")
  done
  # shellcheck disable=SC2016
  chroot "$root" /usr/bin/env -i "${environment[@]}" /bin/bash -c 'cd "$1" && shift && exec "$@"' run "$clone" "$@"
}

# The script's two other parts, which it starts below.
case ${1:-} in
  --guardian) cat >/dev/null; remove_work "$2"; exit ;;
  --in-namespace) shift; in_namespace "$@"; exit ;;
esac

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARG...]   (for one, $0 ./test.sh)" >&2
  echo "       $0 --sources   (the root's apt sources and settings, without making it)" >&2
  exit 2
fi
release=${DEBIAN_RELEASE:-trixie}
if [ "$1" = --sources ]; then
  choose_sources
  printf '%s\n' "$sources" ${apt_settings:+"$apt_settings"}
  exit
fi
into_root=(CI CTEST_PARALLEL_LEVEL http_proxy https_proxy no_proxy)
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env="$(IFS=,; echo "${into_root[*]},TMPDIR,DEBIAN_RELEASE,DEBIAN_MIRROR,DEBIAN_ACCEPT_EXPIRED")" -- "$0" "$@"
fi
PATH=$PATH:/usr/sbin:/sbin
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
checkout=$(cd "$(dirname "$0")/.." && pwd)
# Where the clone lies in the root.
clone=/srv/TorugaEdit

choose_sources
if ! command -v debootstrap >/dev/null || [ ! -f "$keyring" ]; then
  say "installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap debian-archive-keyring </dev/null
fi

work=$(realpath "$(mktemp -d "${TMPDIR:-/var/tmp}/debian-root.XXXXXX")")
# Plain characters only, as /proc/self/mountinfo shows them.
case $work in
  *[!A-Za-z0-9._/-]*) rmdir "$work"; fail "the folder $work has characters other than letters, digits and ._-/ (see TMPDIR)" ;;
esac
# The guardian deletes the folder once this script and every process it started
# are gone, however they ended: the pipe to it closes only then.
exec {to_guardian}> >(exec setsid "$0" --guardian "$work")
guardian=$!
namespace=
stop() {
  [ -z "$namespace" ] || kill -KILL "$namespace" 2>/dev/null || true
}
finish() {
  stop
  [ -z "$namespace" ] || wait "$namespace" 2>/dev/null || true
  exec {to_guardian}>&-
  wait "$guardian" || true
}
trap finish EXIT
trap 'stop; exit 129' HUP
trap 'stop; exit 130' INT
trap 'stop; exit 143' TERM

# The clone is made from a bundle of the current commit, written by the owner
# of the checkout, whose repository git does not open for another user.
as_owner=(setpriv --reuid="$(stat -c %u "$checkout/.git")" --regid="$(stat -c %g "$checkout/.git")" --init-groups
          env -u HOME -u XDG_CONFIG_HOME git -C "$checkout")
"${as_owner[@]}" bundle create --quiet - HEAD >"$work/source.bundle"
say "$release from $mirror, the commit $("${as_owner[@]}" log -1 --format='%h (%s)')"
[ -z "$("${as_owner[@]}" status --porcelain)" ] ||
  say "the checkout's changes not committed are not in the clone"

# In the background, so that a signal to this script stops it at once, and
# with this script's input (for a shell in the root); killed with this script.
started=$SECONDS
setpriv --pdeathsig KILL \
  unshare --mount --propagation private --pid --fork --kill-child --ipc \
  "$0" --in-namespace "$work" "$release" "$mirror" "$sources" "$keyring" "$clone" "${into_root[*]}" "$apt_settings" "$@" <&0 &
namespace=$!
status=0
wait "$namespace" || status=$?
namespace=
say "$* ended with $status after $((SECONDS - started)) s in the root"
exit "$status"
