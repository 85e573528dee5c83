#!/usr/bin/env bash
# Builds everything and runs every test through the presets' workflows: the
# portable code natively with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, with a minute of fuzzing of text to integer,
# then the Windows build under Wine, whose tests bring up their own virtual
# display and Wine servers. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
status=0
echo "== portable tests (native, sanitizers)"
cmake --workflow --preset native || status=1
fuzz_log=build/native/fuzz/StrToIntFuzzer.Bounded/fuzzer.log
echo "StrToInt against its model: $(grep -h '^Done' "$fuzz_log" 2>/dev/null || echo 'no run count')"
echo "== Windows tests (Wine: $(wine --version 2>/dev/null || echo none found))"
cmake --workflow --preset windows || status=1
exit $status
