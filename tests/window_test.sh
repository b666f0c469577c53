#!/usr/bin/env bash
# Starts the real program on the present display and plays it from outside: the picture must change when the mouse
# drags and when each of W, A, S and D is held, and a request to end must be answered with exit code 0.
set -euo pipefail

work=$(mktemp -d)
# Past the welcome, so that the game starts with the player free to move.
"$(dirname "$1")/playtest" first-run --data-dir "$work/data" >/dev/null
"$1" --data-dir "$work/data" --window 1280x720 --seed 1 &
game=$!
trap 'kill -9 $game 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "window test: $1" >&2
    exit 1
}

shoot() {
    sleep 1.5
    xwd -silent -id "$window" -out "$work/$1.xwd"
}

# In percent of the picture's bytes.
difference() {
    local differing
    differing=$( (cmp -l "$work/$1.xwd" "$work/$2.xwd" || true) | wc -l)
    echo $((100 * differing / $(stat -c %s "$work/$1.xwd")))
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tallowin$') || fail "no window appeared"
xdotool windowfocus --sync "$window"
sleep 3

shoot start
shoot resting
(($(difference start resting) < 10)) || fail "the picture changes without any input"

xdotool mousemove --window "$window" 900 300 mousedown 1
for _ in 1 2 3 4 5 6; do xdotool sleep 0.06 mousemove_relative -- 12 0; done
xdotool mouseup 1
shoot dragged
(($(difference resting dragged) > 25)) || fail "a mouse drag did not turn the view"

last=dragged
for key in w a s d; do
    xdotool keydown $key sleep 0.7 keyup $key
    shoot "walked_$key"
    (($(difference "$last" "walked_$key") > 25)) || fail "${key^^} did not walk"
    last="walked_$key"
done

kill -TERM $game
wait $game || fail "the game ended with exit code $?"
echo "window test: passed"
