#!/usr/bin/env bash
# Fails when headers include each other in a circle, directly or through others, and names those in it.
# Usage: HeaderCycles.sh SOURCE_FOLDER, the folder from which the game's includes are written.
set -euo pipefail
cd "$1"

# One line per include of a header by a header: "includer included". A header includes itself too, so that one that
# includes nothing still takes part.
edges=$(find . -name '*.h' -printf '%P\n' | sort | while read -r header; do
    echo "$header $header"
    sed -n 's/^#include "\([^"]*\)".*/\1/p' "$header" | while read -r included; do
        [ ! -f "$included" ] || echo "$header $included"
    done
done)

if ! loop=$(tsort <<<"$edges" 2>&1 >/dev/null); then
    echo "These headers include each other in a circle:" >&2
    grep -v 'input contains a loop' <<<"$loop" | sed 's/^tsort: /  /' >&2
    exit 1
fi
echo "$(wc -l <<<"$edges") includes between headers, in no circle."
