#!/usr/bin/env bash
# Builds everything and runs every test through the presets' workflows: the
# portable code natively with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, with a minute of fuzzing of text to integer,
# then the Windows build under Wine, whose tests bring up their own virtual
# display and Wine servers. Exits non-zero on any failure.
# Where Wine is not installed (on Debian's next release, while its Wine
# packages cannot be installed; tools/install-deps.sh says why), it builds the
# Windows programs and runs the checks that need no Wine, and fails: the suite
# was not whole. With --wine-if-installable that is no failure.
set -euo pipefail
cd "$(dirname "$0")"
wine_if_installable=false
case ${1:-} in
  --wine-if-installable) wine_if_installable=true ;;
  "") ;;
  *) echo "usage: $0 [--wine-if-installable]" >&2; exit 2 ;;
esac
tools/install-deps.sh

export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
status=0
echo "== portable tests (native, sanitizers)"
cmake --workflow --preset native || status=1
fuzz_log=build/native/fuzz/StrToIntFuzzer.Bounded/fuzzer.log
echo "StrToInt against its model: $(grep -h '^Done' "$fuzz_log" 2>/dev/null || echo 'no run count')"
if command -v wine >/dev/null; then
  echo "== Windows tests (Wine: $(wine --version))"
  cmake --workflow --preset windows || status=1
else
  echo "== Windows build and its checks without Wine: the Wine tests are left out, as Wine is not installed (install-deps said why)"
  cmake --workflow --preset windows-without-wine || status=1
  $wine_if_installable || { echo "the Wine tests did not run: not the whole suite" >&2; status=1; }
fi
exit $status
