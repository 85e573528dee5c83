# Sourced by the disk fixtures: what a fixture does when it cannot mount its
# disk. Where CI is set, whose machines are set up to mount them, it fails
# with the reason, and so do the disk's tests; elsewhere it leaves the reason
# in FOLDER/why-not-mounted, which the tests skip with, and succeeds.
#   cannot_mount FOLDER REASON
cannot_mount() {
  if [ -n "${CI:-}" ] && [ "$CI" != false ]; then
    echo "$2; with CI set, that fails the disk's tests" >&2
    exit 1
  fi
  echo "$2" >"$1/why-not-mounted"
  exit 0
}
