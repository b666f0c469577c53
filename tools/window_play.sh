# Plays the real game by hand from a shell, with the mouse and keys as a player would, in a virtual display, and
# takes pictures along the way. Source it from the project's folder after a release build:
#
#   source tools/window_play.sh [WxH]   starts a virtual display and a new game on a scratch data folder
#   shot NAME                           saves the window as NAME.png in the scratch folder ($play_folder)
#   tap X Y                             a tap at window pixels
#   hold KEY SECONDS                    holds w, a, s or d, say, to walk
#   look DX DY [STEPS]                  a slow drag across the view, DX and DY pixels at each step
#   quit                                ends the game as closing the window does, then the display
#
# The view turns by the drag times the frame time, so where frames come slowly the same drag turns further: look in
# small steps and take a shot after each. A tap on the world acts only on what the ring in the middle is aimed at, and
# it must land on that thing.

play_size=${1:-1280x720}
play_folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${play_size}x24" -nolisten tcp 3>"$play_folder/display" 2>/dev/null &
play_display_pid=$!
while [[ ! -s $play_folder/display ]]; do sleep 0.1; done
export DISPLAY=:$(cat "$play_folder/display")
build/release/tallowin --data-dir "$play_folder/data" --window "$play_size" >"$play_folder/game.log" 2>&1 &
play_game_pid=$!
play_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tallowin$' | head -1)

shot() { import -window "$play_window" "$play_folder/$1.png"; }
tap() { xdotool mousemove --window "$play_window" "$1" "$2" sleep 0.05 mousedown 1 sleep 0.08 mouseup 1; }
hold() { xdotool keydown "$1" sleep "$2" keyup "$1"; }
look() {
    local step
    # From the left half, clear of the action buttons on the right.
    xdotool mousemove --window "$play_window" 330 250 mousedown 1
    for step in $(seq 1 "${3:-5}"); do xdotool sleep 0.25 mousemove_relative -- "$1" "$2"; done
    xdotool sleep 0.3 mouseup 1
    sleep 2
}
quit() {
    kill -TERM "$play_game_pid"
    wait "$play_game_pid"
    kill "$play_display_pid"
}
