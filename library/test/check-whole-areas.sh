#!/usr/bin/env bash
# Every global symbol an area's archive defines is exported by the game library, so each
# area is linked whole. Usage: check-whole-areas.sh LIBRARY ARCHIVE...
set -euo pipefail
library=$1
shift
missing=$(comm -23 \
    <(nm -g --defined-only "$@" | awk 'NF == 3 && $3 !~ /^DW\.ref\./ {print $3}' | sort -u) \
    <(nm -D --defined-only "$library" | awk '{print $3}' | sort -u))
if [ -n "$missing" ]; then
    echo "$(echo "$missing" | wc -l) symbols of the areas are not in $library, among them:"
    echo "$missing" | head -20
    exit 1
fi
