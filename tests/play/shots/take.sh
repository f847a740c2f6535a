#!/usr/bin/env bash
# take.sh PLAYTEST FOLDER: a screenshot of every screen and pop-up into FOLDER, each as a player usually sees it and
# again with the longest names and the largest numbers (named ...-long.png), plus the other states that matter.
# Each script here plays one part of the game; the looks set what ${name} and the like stand for. It fails when a
# screen or pop-up that the game registers has no shot.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
playtest=$1
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
cd "$here"

for look in plain long; do
    defines=()
    while IFS= read -r line; do
        [[ -z $line || $line == \#* ]] || defines+=(--define "$line")
    done <"$look.look"
    for script in *.play; do
        read -r -a options < <(sed -n '1s/^# playtest //p' "$script") || true
        # The script's own settings win over the look's, which only change the other players' names.
        if [[ " ${options[*]} " != *" --config "* && -f $look.json ]]; then
            options+=(--config "$look.json")
        fi
        echo "$look: $script"
        "$playtest" --shots "$folder" "${defines[@]}" "${options[@]}" "$script"
    done
    "$playtest" --shots "$folder" "${defines[@]}" covered.inc
done
echo "$(find "$folder" -name '*.png' | wc -l) shots in $folder"
