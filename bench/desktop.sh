#!/usr/bin/env bash
# The desktop game on a virtual screen: its memory after every screen, beyond that of an empty window with the same
# renderer, and the processor time it takes while nobody plays. Prints budget lines as the benchmark programs do and
# exits with 1 when one fails. Usage: bench/desktop.sh BIN_FOLDER
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
# shellcheck source=bench/budget.sh
source "$here/budget.sh"

# A screen of the size of a laptop's, on the first free display number.
number=90
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=":$number"

# peak FILE COMMAND...: runs the command and writes the most memory it held at once, in kilobytes, to FILE.
peak() {
    local file=$1 program highest=0 now
    shift
    "$@" >"$work/$(basename "$1").log" 2>&1 &
    program=$!
    while kill -0 "$program" 2>/dev/null; do
        now=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program/status" 2>/dev/null || true)
        [ -z "$now" ] || highest=$now
        sleep 0.1
    done
    if ! wait "$program"; then
        echo "$* failed:" >&2
        tail -20 "$work/$(basename "$1").log" >&2
        exit 2 # Not a budget that failed: nothing was measured.
    fi
    echo "$highest" >"$file"
}

# ticks PID: the processor time that a process has taken so far, in clock ticks, over all its threads.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

peak "$work/empty" "$bin/empty-window" 3
peak "$work/game" "$bin/playtest" --window --data "$work/tour" "$here/play/every-screen.play"
empty=$(cat "$work/empty")
game=$(cat "$work/game")
echo "Memory at most: empty window $((empty / 1024)) MB, game after every screen $((game / 1024)) MB"
budget "desktop game after every screen, beyond an empty window" "$(((game - empty) / 1024))" 50 MB

# The real game, as the player of the tour, left alone on the home screen: it enters the world with a click on the
# worlds screen's button, which lies at (540, 1754) on the canvas, and settles for a few seconds.
"$bin/egg-duels" --data "$work/tour" --device headless-device >"$work/egg-duels.log" 2>&1 &
game=$!
sleep 8
window=$(xdotool search --sync --name "Egg Duels" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH * 540 / 1080)) $((HEIGHT * 1754 / 1920)) click 1
sleep 6
before=$(ticks "$game")
sleep 10
after=$(ticks "$game")
kill "$game"
wait "$game" || true
hertz=$(getconf CLK_TCK)
share() { awk -v ticks="$1" -v hertz="$hertz" 'BEGIN { printf "%.1f", ticks * 100 / hertz / 10 }'; }
budget "desktop game idle at home, all its threads" "$(share $((after - before)))" 10 "% of a core"
exit "$failed"
