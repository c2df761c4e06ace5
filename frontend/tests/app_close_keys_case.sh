#!/usr/bin/env bash
# The keys around a window's close and Alt+Return, by real (XTEST) input
# under an X server of its own (xvfb_server.sh). One run of the program per
# case:
# - alt_return: Alt+Return three times switches fullscreen (the window
#   takes the screen's size and gives it back) and gives the game no frame
#   with Start; Return held alone afterwards does (QVR1_INPUT_RECORD).
# - next_key: a key pressed right after the key or click that closed a
#   window reaches the game, a key of its own for each way of closing:
#   x 10 ms after the Escape that closes the settings window (Tab first,
#   as a user moves in it) and Left right after it, a at once after the click on its Resume Game
#   button, and, each pressed as soon as the closing key is let go (rolled
#   on, in the frame in which it went up), z after the Return that closes
#   the rumble box (Game > Test controller rumble with no controller), w
#   after the Escape that closes the cartridge picker (Game > Change
#   ROM...), q after Quick Save run by its letter (Alt+G, s). Right held across the settings window's close (pressed while it is
#   open, let go 0.5 s after) reaches the game in no frame; no Return gives
#   it Start.
# The program's standard output writes QVR1_INPUT_RECORD's file, so that its
# lines come as the frames end: each key that is to reach the game is held
# until a frame of the record holds it, however slowly the frames come.
# Invoked as app_close_keys_case.sh PROGRAM CARTRIDGE WORK CASE; prints
# "SKIPPED: ..." when a program the X server or the keys need is missing.
# The case works in a folder of its own made under WORK and removed at the
# end.
set -uo pipefail
case "$#:${4:-}" in
  4:alt_return | 4:next_key) ;;
  *) echo "usage: app_close_keys_case.sh PROGRAM CARTRIDGE WORK alt_return|next_key" >&2; exit 2 ;;
esac
exe=$1 cart=$2 work=$3 mode=$4

# The window helpers: xvfb_rerun, xdo, wait_for, title, title_has,
# title_lacks, found_window, window_shown, click_game, record
# (press_recorded), wait_exit, case_environment, menu_quit, case_folder
# (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun CLOSE_KEYS_INNER "$@"

case_folder "$work" app_close_keys "close keys ($mode)"
case_environment
export QVR1_USER_DIR="$dir/user" QVR1_INPUT_RECORD="$dir/input.txt"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
mkdir "$dir/user" "$dir/carts"
cp "$cart" "$dir/carts/cart.sfc" || exit 2

record="$dir/input.txt"
"$exe" "$dir/carts/cart.sfc" >"$record" 2>"$log" &
pid=$!
window_shown
sleep 1

# frames BIT: the frames of QVR1_INPUT_RECORD (player 1's pad value in
# hexadecimal, read after the run) with that bit.
frames() {
  local with=0 line=0 value
  while read -r value; do
    line=$((line + 1))
    [[ "$value" =~ ^[0-9A-F]+$ ]] || fail "QVR1_INPUT_RECORD line $line is not a pad value: '$value'"
    (( 0x$value & $1 )) && with=$((with + 1))
  done <"$dir/input.txt"
  echo "$with"
}
# runs BIT: the runs of consecutive frames with that bit.
runs() {
  local n=0 in=0 value
  while read -r value; do
    if (( 0x$value & $1 )); then [ "$in" = 0 ] && n=$((n + 1)); in=1; else in=0; fi
  done <"$dir/input.txt"
  echo "$n"
}
# quit_and_wait: Game > Quit (menu_quit); the record is then complete.
quit_and_wait() {
  menu_quit
  [ -s "$dir/input.txt" ] || fail "QVR1_INPUT_RECORD holds no frame"
}
# The settings window pauses the game: open while the title says so.
settings_open() {
  xdo key Escape
  wait_for 5 "the settings window (the title to say '(paused)')" title_has "(paused)"
  sleep 0.3
}
settings_closed() { wait_for 5 "the settings window to close (the title to lose '(paused)')" title_lacks "(paused)"; }
# bar_shown: the menu bar is drawn at the window's top left (fullscreen
# shows no bar: the screen is black there).
bar_shown() {
  local x y
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^[XY]=')"
  x=$((X + 20)) y=$((Y + 10))
  [ "$(import -window root -crop "1x1+$x+$y" txt:- 2>/dev/null | grep -c 'black')" = 0 ]
}
bar_hidden() { ! bar_shown; }

if [ "$mode" = alt_return ]; then
  command -v import >/dev/null || { echo "SKIPPED: import (ImageMagick) not installed"; exit 0; }
  wait_for 5 "the menu bar to be drawn" bar_shown
  for press in 1 2 3; do
    xdo key alt+Return
    if [ $((press % 2)) = 1 ]; then
      wait_for 5 "Alt+Return $press to switch to fullscreen (no bar drawn)" bar_hidden
    else
      wait_for 5 "Alt+Return $press to leave fullscreen (the bar drawn)" bar_shown
    fi
    sleep 1
  done
  xdo key Escape   # leaves fullscreen
  wait_for 5 "Escape to leave fullscreen" bar_shown
  sleep 0.5
  press_recorded Return 0x08 "held alone" keydown Return
  quit_and_wait
  start=$(frames 0x08)
  # Start only from the Return held alone: it is held until a frame has it.
  [ "$start" -gt 0 ] || fail "Return held alone gave the game no Start"
  [ "$start" -le 40 ] || fail "$start frames with Start: more than the Return held alone gives"
  runs=$(runs 0x08)
  [ "$runs" = 1 ] || fail "Start reached the game in $runs runs of frames, expected 1 (the Return held alone): Alt+Return gave Start"
  echo "close keys: Alt+Return three times switched fullscreen and gave the game no Start; Return held alone gave it in $start frames"
  exit 0
fi

# next_key
settings_open
press_recorded x 0x002 "10 ms after the settings window's Escape" key --delay 10 Tab Escape keydown x
settings_closed
sleep 0.5
settings_open
press_recorded Left 0x040 "right after the settings window's Escape" keydown --delay 0 Escape keyup --delay 0 Escape keydown Left
settings_closed
sleep 0.5

# Resume Game: the settings window's button below "Quit to desktop" (the
# Game page with the status of two lines this cartridge gives).
settings_open
xdo mousemove --window "$window" --sync 400 500 || fail "xdotool could not move the pointer"
press_recorded a 0x200 "at once after the click on Resume Game" mousemove --window "$window" --sync 120 259 click 1 keydown a
settings_closed
sleep 0.5

# The rumble box: Game > Test controller rumble with no controller.
click_game
xdo key t
wait_for 5 "the rumble box" grep -qF "Connect a game controller" "$log"
sleep 0.5
press_recorded z 0x001 "right after the rumble box's Return" keydown --delay 0 Return keyup --delay 0 Return keydown z
sleep 0.5

# The cartridge picker: Game > Change ROM..., closed by Escape.
click_game
xdo key r
sleep 0.2
xdo key Return
sleep 0.8
press_recorded w 0x800 "right after the cartridge picker's Escape" keydown --delay 0 Escape keyup --delay 0 Escape keydown w
sleep 0.5
[ -e "/proc/$pid" ] || fail "the program ended after the cartridge picker"

# Quick Save by its letter.
xdo key alt+g
sleep 0.3
press_recorded q 0x400 "right after Quick Save by its letter" keydown --delay 0 s keyup --delay 0 s keydown q
wait_for 5 "the quick save of Alt+G and s" [ -f "$dir/user/quicksave.state" ]
sleep 0.5

# Right held across the settings window's close.
settings_open
xdo keydown Right
sleep 0.3
xdo key Escape
settings_closed
sleep 0.5
xdo keyup Right
sleep 0.5
quit_and_wait

missed=""
for pair in "x:0x002:10 ms after the settings window's Escape" "Left:0x040:right after the settings window's Escape" "a:0x200:at once after the click on Resume Game" \
            "z:0x001:right after the rumble box's Return" "w:0x800:right after the cartridge picker's Escape" \
            "q:0x400:right after Quick Save by its letter"; do
  IFS=: read -r key bit what <<<"$pair"
  [ "$(frames "$bit")" -gt 0 ] || missed="$missed; $key $what"
done
[ -z "$missed" ] || fail "reached the game in no frame:${missed#;}"
right=$(frames 0x080)
[ "$right" = 0 ] || fail "Right held across the settings window's close reached the game in $right frames"
start=$(frames 0x008)
[ "$start" = 0 ] || fail "a Return that closed a box or ran an item gave the game Start in $start frames"
echo "close keys: x, Left, a, z, w and q pressed right after the settings window's Escape, Resume Game, the rumble box's Return, the picker's Escape and Quick Save by s reached the game; Right held across a close and the Returns did not"
