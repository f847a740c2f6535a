#!/usr/bin/env bash
# How long building takes: everything with the tests from nothing, and again after a change to one view. The compiler
# cache is left out of both. Prints budget lines as the benchmark programs do and exits with 1 when one fails.
# Usage: bench/build.sh BUILD_FOLDER JOBS, where the folder is a configured build that is up to date.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
build=$(cd "$1" && pwd)
jobs=$2
clean="$root/build/bench-clean"
# shellcheck source=bench/budget.sh
source "$here/budget.sh"
export CCACHE_DISABLE=1

seconds() {
    local start
    start=$(date +%s.%N)
    "$@" >/dev/null
    awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { printf "%.0f", end - start }'
}

touch "$root/src/progression/workshop/view/WorkshopView.cpp"
budget "build after a change to one view, $jobs jobs" "$(seconds ninja -C "$build" -j "$jobs")" 15 s

rm -rf "$clean"
cmake -S "$root" -B "$clean" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=Release --log-level=WARNING \
    >/dev/null
budget "clean build with the tests, $jobs jobs" "$(seconds ninja -C "$clean" -j "$jobs")" 360 s
rm -rf "$clean"
exit "$failed"
