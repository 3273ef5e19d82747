#!/usr/bin/env bash
# The real program, killed with SIGKILL at random moments, starts again each time with a whole save:
# `kills.sh build/release 100`.
set -euo pipefail
programs=$(realpath "$1")
kills=$2
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=none SDL_VIDEODRIVER=offscreen
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR
data=$scratch/tovi-tibba-run
# Long enough for the start, its writes and a moment of the main menu, even under the sanitizers.
readonly LIFE_MILLISECONDS=6000
readonly STARTED_LINE="NMenuManager start"
readonly KILLED_STATUS=$((128 + 9))
launches=0
opened=0

fail() {
    echo "FAILED after $launches launches: $*"
    tail -n 30 terminal "$data/tibba.log" 2>/dev/null || true
    exit 1
}
launch() {
    # Each launch writes a log of its own.
    rm -f "$data/tibba.log"
    "$programs/tibba" >>terminal 2>&1 &
    game=$!
    launches=$((launches + 1))
}
await_start() {
    for _ in $(seq 300); do grep -qs "$STARTED_LINE" "$data/tibba.log" && return; sleep 0.1; done
    fail "the game did not reach the main menu"
}

# The values of a complete flush stay, the game's own count of its launches never goes back nor runs ahead, and
# nothing has been set aside as damaged.
require_whole_save() {
    [[ -z $(find "$data" -name '*.damaged-*') ]] || fail "a save was set aside: $(ls "$data")"
    ! grep -sE 'damaged|last good save' "$data/tibba.log" || fail "the game found its save damaged"
    rm -rf copy
    cp -r "$data" copy
    # The game's own reader first, since SQLite's below also tidies the copy.
    "$programs/playtest" --data copy - <<END || fail "the save lost values"
expect pref:Coins == 123456789
expect pref:scrambled:GemValue == 4242
expect pref:NumTimesOpenedApp >= $opened
expect pref:NumTimesOpenedApp <= $launches
END
    opened=$("$programs/playtest" --data copy - <<<"print pref:NumTimesOpenedApp")
    [[ $(sqlite3 copy/save.db "PRAGMA integrity_check") == ok ]] || fail "the save fails SQLite's integrity check"
}

"$programs/playtest" --data "$data" - <<END >/dev/null
pref Coins 123456789
pref scrambled:GemValue 4242
pref NumTimesOpenedApp 0
END

for _ in $(seq "$kills"); do
    launch
    sleep "$(awk -v chance=$RANDOM -v longest=$LIFE_MILLISECONDS 'BEGIN { print chance / 32768 * longest / 1000 }')"
    kill -KILL $game 2>/dev/null || true
    status=0
    # Quietly, without the shell's word on the killing.
    wait $game 2>/dev/null || status=$?
    [[ $status == "$KILLED_STATUS" ]] || fail "the game ended by itself with status $status"
    require_whole_save
done

# And in the end it still starts, and leaves in order, counting this launch.
before=$opened
launch
await_start
kill -TERM $game
wait $game || fail "exit status $?"
[[ ! -s terminal ]] || fail "the terminal was not left quiet"
require_whole_save
[[ $opened -gt $before ]] || fail "the launch that ended in order was not counted"
