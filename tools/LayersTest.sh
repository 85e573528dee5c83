#!/usr/bin/env bash
# The source's layers, top to bottom: every include of ours names the file's
# own folder or a folder on a lower line. Folders on one line stand side by
# side and use none of each other. A test (*Test.cpp) stands beside its code
# and may use the test support as well. Prints each include that runs up or
# across, and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(
  "bench"
  "app program-file tools/demo tools/wine fuzz"
  "testing"
  "ui"
  "automation"
  "tools/sample-save"
  "save"
  "platform/window"
  "platform/system platform/form"
  "platform/core"
)
test_support="testing automation"

# The folder of the list that holds path, and its line, as "LINE FOLDER";
# the longest folder wins (tools/demo before tools).
placed() {
  local best="" line=0 n folder
  for n in "${!layers[@]}"; do
    for folder in ${layers[n]}; do
      if [[ "$1" == "$folder"/* && ${#folder} -gt ${#best} ]]; then
        best=$folder
        line=$n
      fi
    done
  done
  [ -n "$best" ] && echo "$line $best"
}

failures=0
while IFS= read -r -d '' file; do
  while IFS= read -r included; do
    [[ "$included" == */* ]] || continue  # beside the file, or made by the build
    from=$(placed "$file") || { echo "$file: in no layer"; failures=1; continue; }
    to=$(placed "$included") || { echo "$file: $included is in no layer"; failures=1; continue; }
    [ "${from#* }" = "${to#* }" ] && continue
    [ "${to%% *}" -gt "${from%% *}" ] && continue
    if [[ "$file" == *Test.cpp && " $test_support " == *" ${to#* } "* ]]; then continue; fi
    echo "$file includes $included: ${to#* }/ is not below ${from#* }/"
    failures=1
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find app automation bench fuzz platform program-file runtime save testing tools ui \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.rc' \) -print0)
exit $failures
