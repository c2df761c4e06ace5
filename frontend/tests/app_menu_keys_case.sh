#!/usr/bin/env bash
# The menu bar's keys as a user meets them, by real (XTEST) input under an X
# server of its own (xvfb_server.sh): a click opens the Game menu, Down held 200 ms
# and Return held 200 ms run its first item (the game pauses, the settings
# window opens); Escape closes it. A key held while a menu is open (Right,
# while Escape closes the menu) does not reach the game after it closes; a
# key pressed afterwards does (Left). A click on Game, Up and Return run its
# last item, Quit: the run ends with 0. QVR1_INPUT_RECORD then holds no frame
# with Up, Down, Right or Start, and some with Left.
# With "paused" the game starts paused (QVR1_START_PAUSED=1): Game > Pause /
# Resume run by Return held 1 s resumes it, F7 pauses it again, Game > Step
# one frame run by Return held 0.5 s steps it, and Quit ends the run; no
# frame of QVR1_INPUT_RECORD holds Start (the Return that ran the items)
# or a key of the menu's.
# Invoked as app_menu_keys_case.sh PROGRAM CARTRIDGE WORK [paused]; prints
# "SKIPPED: ..." when Xvfb, xauth, xdpyinfo or xdotool is missing. The case works in a
# folder of its own made under WORK and removed at the end.
set -uo pipefail
case "$#:${4:-}" in
  3: | 4:paused) ;;
  *) echo "usage: app_menu_keys_case.sh PROGRAM CARTRIDGE WORK [paused]" >&2; exit 2 ;;
esac
exe=$1 cart=$2 work=$3 mode=${4:-running}

# The window helpers: xvfb_rerun, xdo, hold, wait_for, title, title_has,
# title_lacks, found_window, window_shown, click_game, case_environment,
# case_folder (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun MENU_KEYS_INNER "$@"

case_folder "$work" app_menu_keys "menu keys"

case_environment
export QVR1_USER_DIR="$dir/user" QVR1_INPUT_RECORD="$dir/input.txt"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
mkdir "$dir/user"
[ "$mode" = paused ] && export QVR1_START_PAUSED=1

# The program's standard output writes the record's file: its lines come as
# the frames end (record, press_recorded).
record="$dir/input.txt"
"$exe" "$cart" >"$record" 2>"$dir/program.log" &
pid=$!
window_shown
sleep 1

# down_to N: Down pressed N times in the open menu.
down_to() { local i; for ((i = 0; i < $1; i++)); do hold Down 0.1; done; }

if [ "$mode" = paused ]; then
  wait_for 5 "the title to say '(paused)' with QVR1_START_PAUSED=1" title_has "(paused)"
  click_game
  down_to 6
  hold Return 1
  wait_for 5 "the title to lose '(paused)': Return on Game > Pause / Resume" title_lacks "(paused)"
  xdo key F7
  wait_for 5 "the title to say '(paused)' after F7" title_has "(paused)"
  click_game
  down_to 7
  hold Return 0.5
  sleep 0.5
  title_has "(paused)" || fail "Game > Step one frame resumed the game"
else
click_game
hold Down 0.2
hold Return 0.2
wait_for 5 "the title to say '(paused)': Down and Return in the Game menu run Pause / Settings" title_has "(paused)"
xdo key Escape
wait_for 5 "the title to lose '(paused)' after Escape closed the settings window" title_lacks "(paused)"
sleep 0.3

click_game
xdo keydown Right
sleep 0.2
xdo key Escape
sleep 0.5
xdo keyup Right
sleep 0.3
press_recorded Left 0x40 "pressed after the menu closed"
fi

click_game
hold Up 0.2
hold Return 0.2
for ((i = 0; i < 100; i++)); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
[ -e "/proc/$pid" ] && fail "Up and Return in the Game menu did not run Quit"
wait "$pid"
code=$?
pid=""
[ "$code" = 0 ] || fail "exit code $code after Quit, expected 0"

[ -s "$dir/input.txt" ] || fail "QVR1_INPUT_RECORD holds no frame"
# A frame's pad value in hexadecimal; player 1: 0x08 Start, 0x10 Up, 0x20
# Down, 0x40 Left, 0x80 Right.
leaked=0 left=0 frames=0
while read -r value; do
  [[ "$value" =~ ^[0-9A-F]+$ ]] || fail "QVR1_INPUT_RECORD line $((frames + 1)) is not a pad value: '$value'"
  frames=$((frames + 1))
  (( 0x$value & 0xB8 )) && leaked=$((leaked + 1))
  (( 0x$value & 0x40 )) && left=$((left + 1))
done <"$dir/input.txt"
[ "$leaked" = 0 ] || fail "$leaked of $frames frames reached the game with Up, Down, Right or Start: the menu let keys through"
if [ "$mode" = paused ]; then
  [ "$frames" -gt 0 ] || fail "the game ran no frame after Game > Pause / Resume"
  echo "menu keys: held Return ran Pause / Resume and Step one frame of a paused game; Up, Return ran Quit (exit 0); none of $frames frames with a key the menu held"
  exit 0
fi
[ "$left" -gt 0 ] || fail "Left pressed after the menu closed reached the game in none of $frames frames"
echo "menu keys: Down, Return ran Pause / Settings; Up, Return ran Quit (exit 0); of $frames frames none with a key the menu held, $left with Left pressed after it closed"
