#!/usr/bin/env bash
# Keys around the boxes the program opens by itself and the Quit key, by
# real (XTEST) input under an X server of its own (xvfb_server.sh). One run
# of the program per case:
# - quit_key: Alt+F3, Alt+F5 and Alt+F6 show no layer alone (F4 alone
#   does: the title says "[BG2 only]", and F2 takes it back); Alt+F4 ends
#   the run with 0, as Game > Quit does, after the final in-game save. The
#   save is the final one: the run's only other save failed ("saves" was a
#   file, its box closed by Return, the game paused under it), and the
#   folder is made while the game stays paused;
# - save_box: on such a user folder the "Unable to write in-game saves"
#   box opens with the game paused under it while Left and Right (game
#   keys) are held since before; Left is let go while it is open, Return
#   pressed on it closes it, and F7 (resume) pressed while Return is still
#   held resumes the game. No frame of QVR1_INPUT_RECORD holds Start, and
#   after the last frame with Left (the last before the box) none holds
#   Right until Right has been let go: Up pressed once every key is up is
#   the first key the game gets, and Right pressed again reaches it. Alt+F4
#   then quits after the box once more (Return), with 13;
# - startup_box: a user folder that cannot be used (a file in its place):
#   its box opens at start, before the game window; Return held on it
#   while the game runs 30 frames (1.5 s at least) after the game window
#   has the keys gives the game no Start; Left pressed afterwards reaches
#   it, and Alt+F4 ends the run with 0.
# The program's standard output writes QVR1_INPUT_RECORD's file, so that
# the record's lines are written as the frames end: the case waits for the
# game's frames before a key and holds a key until a frame of the record
# holds it, so a loaded machine makes it slower, not wrong.
# Invoked as app_box_keys_case.sh PROGRAM CARTRIDGE WORK CASE; prints
# "SKIPPED: ..." when a program the X server or the keys need is missing.
# The case works in a folder of its own made under WORK and removed at the
# end.
set -uo pipefail
case "$#:${4:-}" in
  4:quit_key | 4:save_box | 4:startup_box) ;;
  *) echo "usage: app_box_keys_case.sh PROGRAM CARTRIDGE WORK quit_key|save_box|startup_box" >&2; exit 2 ;;
esac
exe=$1 cart=$2 work=$3 mode=$4

# The window helpers: xvfb_rerun, xdo, wait_for, pictures, drawn_in,
# wait_drawn, ui_colours, title, title_has, title_lacks, log_count,
# found_window, window_shown, record (run_frames, press_recorded),
# wait_exit, case_environment, case_folder (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun BOX_KEYS_INNER "$@"

case_folder "$work" app_box_keys "box keys ($mode)"
log_has() { grep -qF -- "$1" "$log" 2>/dev/null; }

case_environment
export QVR1_INPUT_RECORD="$dir/input.txt"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
user="$dir/user"
case "$mode" in
  quit_key | save_box) mkdir "$user" && : >"$user/saves" ;;
  startup_box) : >"$user" ;;   # the run stays in the folder it starts in
esac
export QVR1_USER_DIR="$user"

cd "$dir" || exit 2
record="$dir/input.txt"
"$exe" "$cart" >"$record" 2>"$log" &
pid=$!
focus() { xdo windowfocus --sync "$window" 2>/dev/null || true; }

# press_seen KEY BIT WHAT: KEY held until a frame of the record holds it,
# let go, and the game given a frame after.
press_seen() {
  press_recorded "$@"
  run_frames 2 "after $1 was let go"
}

# The frames of QVR1_INPUT_RECORD, each a pad value in hexadecimal (player
# 1: 0x08 Start, 0x10 Up, 0x40 Left, 0x80 Right), in order: sets start
# (frames with Start), up, left, right, before_box (frames with Right up to
# the last with Left), between (with Right after the last with Left and
# before the first with Up) and after (with Right after the first with Up).
scan_record() {
  local line=0 value last_left=0 first_up=0
  local -a values=()
  start=0 up=0 left=0 right=0 before_box=0 between=0 after=0
  while read -r value; do
    line=$((line + 1))
    [[ "$value" =~ ^[0-9A-F]+$ ]] || fail "QVR1_INPUT_RECORD line $line is not a pad value: '$value'"
    values+=("$value")
    (( 0x$value & 0x08 )) && start=$((start + 1))
    (( 0x$value & 0x10 )) && { up=$((up + 1)); [ "$first_up" = 0 ] && first_up=$line; }
    (( 0x$value & 0x40 )) && { left=$((left + 1)); [ "$first_up" = 0 ] && last_left=$line; }
    (( 0x$value & 0x80 )) && right=$((right + 1))
  done <"$dir/input.txt"
  for ((line = 1; line <= ${#values[@]}; line++)); do
    (( 0x${values[line - 1]} & 0x80 )) || continue
    if [ "$line" -le "$last_left" ]; then before_box=$((before_box + 1))
    elif [ "$first_up" = 0 ] || [ "$line" -lt "$first_up" ]; then between=$((between + 1))
    else after=$((after + 1))
    fi
  done
}

# middle: the part of the window (X Y W H) at its middle, where a box the
# program opens over the game is drawn in the UI's colours and the game's
# colour bars are not.
middle() {
  local WIDTH HEIGHT
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  echo "$((WIDTH / 2 - 10)) $((HEIGHT / 2 - 2)) 20 4"
}
# shellcheck disable=SC2046
box_gone() { ! drawn_in $(middle) $ui_colours; }
# wait_save_box N: the failed save's box, the Nth of the run, said on
# standard error and drawn (the game runs no frame while it is open, and is
# paused once it closes); where no picture can be read, a second instead.
wait_save_box() {
  wait_for 15 "the failed save's box" log_count "Unable to write in-game saves: " -ge "$1"
  if pictures; then
    # shellcheck disable=SC2046
    wait_drawn 20 "the failed save's box drawn" $(middle) $ui_colours
  else
    sleep 1
  fi
}
# wait_box_closed WHAT: the box no longer drawn after WHAT (half a second
# where no picture can be read).
wait_box_closed() {
  if pictures; then wait_for 10 "the box to close after $1" box_gone; else sleep 0.5; fi
}

if [ "$mode" = quit_key ]; then
  window_shown
  wait_save_box 1
  xdo key Return
  wait_box_closed Return
  rm "$user/saves" && mkdir "$user/saves" || exit 2
  for key in F3 F5 F6; do
    xdo key "alt+$key"
    sleep 0.4
    title_has "[BG" && fail "Alt+$key showed a layer alone: '$(title)'"
    title_has "[OBJ" && fail "Alt+$key showed the sprites alone: '$(title)'"
  done
  xdo key F4
  wait_for 5 "the title to say '[BG2 only]' after F4" title_has "[BG2 only]"
  xdo key F2
  wait_for 5 "the title to lose '[BG2 only]' after F2" title_lacks "[BG2 only]"
  title_has "(paused)" || fail "the game did not stay paused after the save's box"
  [ -e "$user/saves/save.srm" ] && fail "the paused game wrote its save before Alt+F4"
  xdo key alt+F4
  wait_exit "Alt+F4"
  [ "$code" = 0 ] || fail "exit code $code after Alt+F4, expected 0"
  [ -s "$user/saves/save.srm" ] || fail "Alt+F4 ended the run without the final in-game save"
  echo "box keys: Alt+F3, Alt+F5 and Alt+F6 showed no layer alone, F4 did; Alt+F4 ended the run with 0 after the final save"
  exit 0
fi

if [ "$mode" = save_box ]; then
  window_shown
  xdo keydown Left
  xdo keydown Right
  wait_save_box 1
  xdo keyup Left
  sleep 0.3
  xdo keydown Return
  sleep 0.4
  xdo key F7
  wait_for 10 "the game to resume after F7 (the box closed by Return)" title_lacks "(paused)"
  # Return, then Right, held while the game runs: neither reaches it.
  run_frames 30 "with Return and Right held after F7"
  xdo keyup Return
  run_frames 30 "with Right held after Return was let go"
  xdo keyup Right
  press_seen Up 16 "once every key was up"
  press_seen Right 128 "pressed again"
  xdo key alt+F4
  wait_save_box 2
  xdo key Return
  wait_exit "Return on the save's box at the end"
  [ "$code" = 13 ] || fail "exit code $code after the failed final save, expected 13"
  scan_record
  # Left and Right held since before the box reached the game before it.
  [ "$before_box" -gt 0 ] || fail "Left and Right held before the box reached the game in none of its frames"
  [ "$start" = 0 ] || fail "$start frames reached the game with Start: the Return held on the box"
  [ "$between" = 0 ] || fail "$between frames after the box reached the game with Right before it was let go"
  [ "$up" -gt 0 ] || fail "Up pressed after the box reached the game in no frame"
  [ "$after" -gt 0 ] || fail "Right pressed again reached the game in no frame"
  echo "box keys: after the save's box closed by Return and F7 pressed while it was held, no Start; Right held since before reached the game only once pressed again ($after frames), Up in $up; exit 13 after the box again"
  exit 0
fi

# startup_box
wait_for 20 "the start-up box" log_has "QVR1Recomp: "
wait_for 10 "the box's window" found_window
box=$window
focus
sleep 0.5
xdo keydown Return
# The box closes on the press; the game window comes while Return is held.
game_window_shown() { found_window && [ "$window" != "$box" ]; }
wait_for 30 "the game window after the start-up box closed" game_window_shown
focus
# Return held while the game runs, for 1.5 s at least.
sleep 1.5
run_frames 30 "with Return held"
xdo keyup Return
# After a box of a window of its own the game's input waits for 60 frames
# with no key held (a second at full speed) before a key reaches it: a key
# pressed within them is one held since the box, which reaches nothing
# until it is let go.
run_frames 70 "with no key held after Return was let go"
press_seen Left 64 "after the start-up box"
xdo key alt+F4
wait_exit "Alt+F4"
[ "$code" = 0 ] || fail "exit code $code after Alt+F4, expected 0"
[ -s "$dir/input.txt" ] || fail "QVR1_INPUT_RECORD holds no frame"
scan_record
[ "$start" = 0 ] || fail "$start frames reached the game with Start: the Return held on the start-up box"
[ "$left" -gt 0 ] || fail "Left pressed after the start-up box reached the game in no frame"
echo "box keys: Return held on the start-up box gave the game no Start; Left pressed afterwards reached it ($left frames)"
