#!/usr/bin/env bash
# Two players on two devices share one backend: they take turns, each turn a game that starts, plays a script and
# quits, and at the end both play at once.
#     run.sh SERVER PLAYTEST WORK_FOLDER
set -euo pipefail
server=$1 playtest=$2 work=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

rm -rf "$work"
mkdir -p "$work"
"$server" --listen 127.0.0.1:0 --data "$work/server" --config "$here/server.json" >"$work/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
url=
for _ in $(seq 100); do
    url=$(sed -n 's/^Listening on //p' "$work/server.log")
    [ -n "$url" ] && break
    sleep 0.1
done
[ -n "$url" ] || { cat "$work/server.log" >&2; exit 1; }

# play DEVICE SCRIPT
play() {
    echo "$1: $2"
    "$playtest" --server "$url" --data "$work/$1" --device "$1" --shots "$work/shots" "$here/$2"
}

play founder 1-found.play
play visitor 2-apply.play
play founder 3-accept.play
play visitor 4-answer.play
play founder 5-reply.play
play founder 7-alone.play &
founder_pid=$!
play visitor 6-leave.play
wait "$founder_pid"
echo "Both players got through."
