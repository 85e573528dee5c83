#!/usr/bin/env bash
# The CI description checked against the GitHub Actions schema by
# action-validator, which tools/install-deps.sh installs.
#   WorkflowSchemaTest.sh valid FOLDER           every file in FOLDER passes
#   WorkflowSchemaTest.sh invalid FILE MISTAKE   FILE fails, and the errors
#                                                name MISTAKE
# A missing validator is a failure, never a skip: the check would pass unseen.
set -euo pipefail
command -v action-validator >/dev/null ||
  { echo "FAIL: no action-validator on PATH; tools/install-deps.sh installs it" >&2; exit 1; }

case $1 in
  valid)
    workflows=("$2"/*)
    [ -e "${workflows[0]}" ] || { echo "FAIL: no workflow in $2" >&2; exit 1; }
    status=0
    for workflow in "${workflows[@]}"; do
      if action-validator "$workflow"; then
        echo "matches the schema: ${workflow##*/}"
      else
        echo "FAIL: ${workflow##*/} does not match the schema" >&2
        status=1
      fi
    done
    exit $status
    ;;
  invalid)
    if errors=$(action-validator "$2" 2>&1); then
      echo "FAIL: ${2##*/} passes the schema check" >&2
      exit 1
    fi
    grep -qF -- "$3" <<<"$errors" ||
      { echo "FAIL: ${2##*/} fails, but its errors do not name \"$3\":" >&2; echo "$errors" >&2; exit 1; }
    echo "refused as it must be: ${2##*/} ($3)"
    ;;
  *)
    echo "usage: $0 valid FOLDER | invalid FILE MISTAKE" >&2
    exit 2
    ;;
esac
