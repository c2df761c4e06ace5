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
#   its box opens at start, before the game window; Return held on it for
#   1.5 s after the game window has the keys gives the game no Start; Left
#   pressed afterwards reaches it, and Alt+F4 ends the run with 0.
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

# The window helpers: xvfb_rerun, xdo, hold, wait_for, title, title_has,
# title_lacks, found_window, window_shown, wait_exit, case_environment,
# case_folder (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun BOX_KEYS_INNER "$@"

case_folder "$work" app_box_keys "box keys ($mode)"
log_has() { grep -qF -- "$1" "$log"; }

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
"$exe" "$cart" >"$log" 2>&1 &
pid=$!
focus() { xdo windowfocus --sync "$window" 2>/dev/null || true; }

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

# The failed save's box (the game runs no frame while it is open, and is
# paused once it closes).
wait_save_box() {
  wait_for 15 "the failed save's box" log_has "Unable to write in-game saves: "
  sleep 1
}

if [ "$mode" = quit_key ]; then
  window_shown
  wait_save_box
  xdo key Return
  sleep 0.5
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
  wait_save_box
  xdo keyup Left
  sleep 0.3
  xdo keydown Return
  sleep 0.4
  xdo key F7
  sleep 1.2
  title_has "(paused)" && fail "F7 did not resume the game after the box closed"
  xdo keyup Return
  sleep 1
  xdo keyup Right
  sleep 0.5
  hold Up 0.5
  hold Right 0.5
  xdo key alt+F4
  wait_for 10 "the save's box at the end" log_count "Unable to write in-game saves: " -ge 2
  sleep 0.5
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
for ((i = 0; i < 100; i++)); do
  found_window && [ "$window" != "$box" ] && break
  [ -e "/proc/$pid" ] || fail "the program ended while waiting for the game window"
  sleep 0.1
done
[ "$window" != "$box" ] || fail "no game window after the start-up box closed"
focus
sleep 1.5
xdo keyup Return
sleep 0.5
hold Left 0.5
xdo key alt+F4
wait_exit "Alt+F4"
[ "$code" = 0 ] || fail "exit code $code after Alt+F4, expected 0"
[ -s "$dir/input.txt" ] || fail "QVR1_INPUT_RECORD holds no frame"
scan_record
[ "$start" = 0 ] || fail "$start frames reached the game with Start: the Return held on the start-up box"
[ "$left" -gt 0 ] || fail "Left pressed after the start-up box reached the game in no frame"
echo "box keys: Return held on the start-up box gave the game no Start; Left pressed afterwards reached it ($left frames)"
