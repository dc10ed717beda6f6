#!/usr/bin/env bash
# A benchmark program given an argument it does not take stops before measuring anything,
# with a usage line on standard error and a non-zero exit. Usage: refuses-bad-arguments.sh PROGRAM
set -uo pipefail
program=$1
failed=0
for argument in abc 0; do
  errors=$("$program" "$argument" 2>&1 >/dev/null)
  status=$?
  if [ $status = 0 ] || ! grep -q "^usage: " <<<"$errors"; then
    echo "$(basename "$program") $argument: exit $status, standard error: $errors"
    failed=1
  fi
done
exit $failed
