#!/usr/bin/env bash
# ProgramSizeTest.sh CAP PROGRAM COMPILER: the shipped program is at most CAP
# bytes, whichever compiler built it; the line it prints names COMPILER.
set -euo pipefail
cap=$1 program=$2 compiler=$3
size=$(stat -c %s "$program")
if [ "$size" -gt "$cap" ]; then
  echo "FAIL: $program is $size bytes, $((size - cap)) over the cap of $cap, built by $compiler" >&2
  exit 1
fi
echo "$program: $size bytes, $((cap - size)) under the cap of $cap, built by $compiler"
