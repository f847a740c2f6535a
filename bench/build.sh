#!/usr/bin/env bash
# How long building takes: everything with the tests from nothing, and again after a change to one view. The compiler
# cache is left out of both. Prints budget lines as the benchmark programs do and exits with 1 when one fails.
# Usage: bench/build.sh BUILD_FOLDER JOBS, where the folder is a configured build that is up to date. The change to one
# view builds with JOBS; the build from nothing always with the 8 jobs that its budget names, configuring included.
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

# From nothing: a new folder configured as `./run` configures its own, then everything that the default target builds.
fromNothing() {
    cmake -S "$root" -B "$clean" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=Release \
        --log-level=WARNING
    ninja -C "$clean" -j 8
}
rm -rf "$clean"
budget "clean build with the tests, 8 jobs, configuring included" "$(seconds fromNothing)" 90 s
rm -rf "$clean"
exit "$failed"
