#!/usr/bin/env bash
# Plays a script and fails when the game grows: `steady.sh build/release/playtest [OPTION]... SCRIPT`.
# The script's first `stats` line is taken once the pools are warm, and its last must show no more objects, nor more
# resident memory, than that, within a margin for a pool that meets a rare peak.
set -euo pipefail
readonly OBJECTS_MARGIN_PERCENT=3 MEMORY_MARGIN_PERCENT=10
# A small quarantine, so that the address sanitizer hands freed memory back and a leak shows in the resident size.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"

output=$("$@") || { echo "$output"; exit 1; }
echo "$output"
figures=$(sed -n 's/^{"frames":.*"objects":\([0-9]*\),"rss_mb":\([0-9.]*\)}$/\1 \2/p' <<<"$output")
[[ $(wc -l <<<"$figures") -ge 2 ]] || { echo "FAILED: expected two stats lines at least"; exit 1; }
read -r first_objects first_memory <<<"$(head -n 1 <<<"$figures")"
read -r last_objects last_memory <<<"$(tail -n 1 <<<"$figures")"

# NAME FIRST LAST MARGIN_PERCENT
require_level() {
    if awk -v first="$2" -v last="$3" -v margin="$4" 'BEGIN { exit !(last > first * (1 + margin / 100)) }'; then
        echo "FAILED: the $1 grew from $2 to $3, beyond the margin of $4%"
        return 1
    fi
}
require_level objects "$first_objects" "$last_objects" $OBJECTS_MARGIN_PERCENT
require_level "resident megabytes" "$first_memory" "$last_memory" $MEMORY_MARGIN_PERCENT
