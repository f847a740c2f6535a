#!/usr/bin/env bash
# Starts the real program under Xvfb, accepts the terms and enters a world with the mouse, and stops it as the system would.
# Usage: xvfb-run -a RealWindow.sh PROGRAM
set -uo pipefail
game=$1
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# The graphics driver's own leaks are not ours to mend.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $1"
    cut -c1-200 "$work/output" | tail -n 20
    exit 1
}

# refuses WORDS COMMAND...: one line that holds the words, and a non-zero exit.
refuses() {
    local said
    said=$("${@:2}" 2>&1) && fail "it started: ${*:2}"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

"$game" --data "$work/data" --verbose >"$work/output" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Egg Duels$') || fail "no window opened"
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT > WIDTH && HEIGHT <= 768)) || fail "the window is ${WIDTH}x$HEIGHT"

refuses "already running" "$game" --data "$work/data"
refuses "--nonsense" "$game" --nonsense
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data "$work/other"
refuses "Cannot write" "$game" --data "$work/output/below-a-file"
# A database that can't be read is named, with what to do; the dummy driver has no box that would wait for a click.
mkdir -p "$work/damaged"
{ printf 'SQLite format 3\0'; head -c 8192 /dev/zero | tr '\0' 'x'; } >"$work/damaged/backend.sqlite"
refuses "saves in $work/damaged/backend.sqlite can't be read" env SDL_VIDEODRIVER=dummy "$game" --data "$work/damaged"
refuses "Put a backup copy in its place" env SDL_VIDEODRIVER=dummy "$game" --data "$work/damaged"
"$game" --version | grep -q '^Egg Duels [0-9]' || fail "--version"

# A new device is asked to accept the terms first: "Accept all", then "Confirm".
for _ in $(seq 120); do
    grep -qs AlreadyAcceptedTermsOfService "$work/data/preferences" && break
    xdotool mousemove --window "$window" $((WIDTH * 30 / 100)) $((HEIGHT * 72 / 100)) click 1
    sleep 0.2
    xdotool mousemove --window "$window" $((WIDTH * 70 / 100)) $((HEIGHT * 72 / 100)) click 1
    sleep 0.3
done
grep -qs AlreadyAcceptedTermsOfService "$work/data/preferences" || fail "the terms could not be accepted"

# Until the worlds screen is up, a click on the place of its Enter button hits nothing.
for _ in $(seq 240); do
    grep -q '"key": "SavePlayerData"' "$work/output" && break
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 91 / 100)) click 1
    sleep 0.5
done
grep -q '"key": "CreatePlayer"' "$work/output" || fail "the click did not enter a world"

saves=$(grep -c '"key": "SavePlayerData"' "$work/output")
sleep 1
kill -TERM "$pid"
wait "$pid" || fail "it ended with status $?"
pid=
(($(grep -c '"key": "SavePlayerData"' "$work/output") > saves)) || fail "it did not save on the way out"
! grep -E '^\[Error\]|(Event|Task|Scene|Input|Tween|Pop-up) error' "$work/output" || fail "it logged errors"
