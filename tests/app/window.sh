#!/usr/bin/env bash
# The real program in a real window, with a real mouse and keyboard: `window.sh build/release`.
set -euo pipefail
programs=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
data=$scratch/tovi-tibba-run

fail() {
    echo "FAILED: $*"
    cat terminal "$data/tibba.log" 2>/dev/null | tail -n 30
    exit 1
}
await() {
    for _ in $(seq 300); do "$@" && return; sleep 0.3; done
    fail "waited in vain for: $*"
}
refuses() {
    if timeout 60 "$programs/tibba" 2>reason; then fail "started despite: $1"; fi
    [[ $(wc -l <reason) == 1 && $(<reason) == *"$1"* ]] || fail "expected one line with \"$1\", found: $(<reason)"
}
launch() {
    "$programs/tibba" >terminal 2>&1 &
    game=$!
    window=$(timeout 90 xdotool search --sync --onlyvisible --pid $game) || fail "no window"
    xdotool windowfocus --sync "$window"
}
ends_quietly() {
    wait $game || fail "exit status $?"
    [[ ! -s terminal ]] || fail "the terminal was not left quiet"
}

refuses "no display"

Xvfb -displayfd 3 -screen 0 1600x1200x24 -noreset 3>display 2>/dev/null &
await test -s display
DISPLAY=:$(<display)
export DISPLAY

launch
refuses "already running"
kill -TERM $game
ends_quietly

# Escape asks whether to quit, and the mouse answers, in a window that has been given side bars.
yes_button=$("$programs/playtest" --size 700x600 --data "$data" - <<END
start
back
wait 1
print place:QFMsgBox.ButtonYes
END
)
try_to_quit() {
    xdotool key Escape sleep 1 mousemove --window "$window" $yes_button click 1 2>/dev/null
    ! kill -0 $game 2>/dev/null
}
launch
xdotool windowsize --sync "$window" 700 600
await try_to_quit
ends_quietly
