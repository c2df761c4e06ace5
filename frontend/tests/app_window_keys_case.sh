#!/usr/bin/env bash
# The game window's own keys and the Alt key of the menu bar, by real (XTEST)
# input under an X server of its own (xvfb_server.sh) with no window manager:
#   close_key  Alt+F4 ends the run with 0 within 10 s, after the final
#              in-game save, wherever the keys are: the Game menu opened by a
#              click and by Alt+G, the bar under the keys (Alt alone), the
#              settings window (Escape), the cartridge picker (Game > Change
#              ROM), the music question box (Music's first item) and the
#              rumble box (Game > Test controller rumble without a
#              controller); one run of the program each. The save is the
#              final one: the run's only other save failed ("saves" was a
#              file, its box closed by Return, the game paused under it),
#              and the folder is made while the game stays paused.
#   bar_alt    Alt+G and s typed with no delay between them make the quick
#              save and leave no menu open (the bar is drawn as before, z
#              then reaches the game); Alt held while the keys go to another
#              window (xlogo's) and back, let go in the game window, leaves
#              the bar as it was and z reaches the game, and Alt pressed and let go
#              there afterwards still puts the bar under the keys; with the
#              bar under the keys Alt+Return switches fullscreen (the bar
#              goes, windows.ini says fullscreen=1) and back; on a German
#              layout (setxkbmap de) a tap of AltGr, the right Alt there,
#              leaves the bar as it was, and the left Alt still does not.
#              z reaches the game in two runs of frames (QVR1_INPUT_RECORD,
#              read after Alt+F4 ends the run with 0): the two times it is held.
# Invoked as app_window_keys_case.sh PROGRAM CARTRIDGE WORK MODE; prints
# "SKIPPED: ..." when a program the X server, the keys or the pictures need
# is missing. The case works in a folder of its own made under WORK and
# removed at the end.
set -uo pipefail
case "$#:${4:-}" in
  4:close_key | 4:bar_alt) ;;
  *) echo "usage: app_window_keys_case.sh PROGRAM CARTRIDGE WORK close_key|bar_alt" >&2; exit 2 ;;
esac
exe=$1 cart=$2 work=$3 mode=$4

# The window helpers: xvfb_rerun, xdo, hold, wait_for, title, title_has,
# title_lacks, found_window, window_shown, click_game, wait_exit,
# case_environment, case_folder (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun WINDOW_KEYS_INNER "$@"
for tool in import compare convert xlogo setxkbmap; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool not installed"; exit 0; }
done

case_folder "$work" app_window_keys "window keys ($mode)"
other=""
case_cleanup() { [ -n "$other" ] && { kill "$other" 2>/dev/null; wait "$other" 2>/dev/null; }; }
case_environment
export QVR1_USER_DIR="$dir/user" QVR1_INPUT_RECORD="$dir/input.txt"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
mkdir "$dir/carts"
cp "$cart" "$dir/carts/cart.sfc" || exit 2

# start [unsaved]: a run of the program on a fresh user folder, its window
# focused, the cartridge's battery RAM written once (the game writes it
# after 30 frames). With unsaved, "saves" is a file: the write fails, its
# box is closed by Return with the game paused under it, and the folder is
# made, so that only the final save can write the file.
start() {
  rm -rf "$dir/user" "$dir/input.txt"
  mkdir "$dir/user"
  [ "${1:-}" = unsaved ] && : >"$dir/user/saves"
  "$exe" "$dir/carts/cart.sfc" >"$log" 2>&1 &
  pid=$!
  window_shown
  if [ "${1:-}" = unsaved ]; then
    wait_for 15 "the failed save's box" grep -qF "Unable to write in-game saves: " "$log"
    sleep 1
    xdo key Return
    sleep 0.5
    rm "$dir/user/saves" && mkdir "$dir/user/saves" || exit 2
  else
    wait_for 10 "the game's first in-game save" [ -s "$dir/user/saves/save.srm" ]
  fi
  sleep 0.5
}
# The bar and what opens under it as drawn (the window's top left) in
# $dir/NAME.png; same_shot A B: the two drawn alike, pixel for pixel.
shot() {
  sleep 0.4
  import -window "$window" -crop 400x260+0+0 +repage "$dir/$1.png" || fail "import could not take the window's picture"
}
same_shot() { [ "$(compare -metric AE "$dir/$1.png" "$dir/$2.png" null: 2>&1)" = 0 ]; }
away_at=0
pointer_away() {
  away_at=$(( (away_at + 1) % 8 ))
  xdo mousemove --window "$window" --sync $((400 + away_at * 7)) $((300 + away_at * 5)) ||
    fail "xdotool could not move the pointer"
}
click_music() {
  xdo mousemove --window "$window" --sync 400 300 || fail "xdotool could not move the pointer"
  xdo mousemove --window "$window" --sync 195 12 click 1 || fail "xdotool could not click on Music"
  sleep 0.5
}
# z_runs: the frames of QVR1_INPUT_RECORD with player 1's B (z), and the
# runs of frames they come in, as "frames runs".
z_runs() {
  local frames=0 runs=0 in=0 value
  while read -r value; do
    [[ "$value" =~ ^[0-9A-F]+$ ]] || fail "QVR1_INPUT_RECORD holds '$value', not a pad value"
    if (( 0x$value & 0x01 )); then
      frames=$((frames + 1))
      [ "$in" = 0 ] && runs=$((runs + 1))
      in=1
    else
      in=0
    fi
  done <"$dir/input.txt"
  echo "$frames $runs"
}
# alt_f4_ends WHERE: Alt+F4 ends the run with 0 within 10 s.
alt_f4_ends() {
  xdo key alt+F4
  wait_exit "Alt+F4 with $1"
  [ "$code" = 0 ] || fail "exit code $code after Alt+F4 with $1, expected 0"
}

if [ "$mode" = close_key ]; then
  done_with=()
  for where in "the Game menu opened by a click" "the Game menu opened by Alt+G" "the bar under the keys" \
               "the settings window" "the cartridge picker" "the music question box" "the rumble box"; do
    start unsaved
    pointer_away
    shot before
    case "$where" in
      *"by a click") click_game ;;
      *"by Alt+G") xdo key alt+g ;;
      "the bar"*) xdo key alt ;;
      "the settings window") xdo key Escape ;;
      "the cartridge picker")
        click_game
        xdo key r        # Change ROM, the first of Game's two r items
        sleep 0.2
        xdo key Return
        sleep 1 ;;
      "the music question box")
        click_music
        xdo key Down
        xdo key Return
        wait_for 5 "the music question box (its text on standard error)" grep -q "Choose MSU-1 music pack: Choose" "$log" ;;
      "the rumble box")
        click_game
        xdo key t        # Test controller rumble: no controller, its box says so
        wait_for 5 "the rumble box (its text on standard error)" grep -q "Controller rumble: Connect" "$log" ;;
    esac
    sleep 0.3
    shot open
    same_shot before open && fail "nothing was drawn open for $where"
    [ -e "$dir/user/saves/save.srm" ] && fail "the paused game wrote its save before Alt+F4 with $where"
    alt_f4_ends "$where"
    [ -s "$dir/user/saves/save.srm" ] || fail "Alt+F4 with $where ended the run without the final in-game save"
    if [ "$where" = "the music question box" ]; then
      grep -q "Choose MSU-1 music pack: answered Cancel" "$log" || fail "the music question box was not closed by Alt+F4"
    fi
    done_with+=("$where")
  done
  echo "window keys: Alt+F4 ended the run with 0 after its final in-game save with each of ${#done_with[@]} holding the keys: $(IFS=,; echo "${done_with[*]}")"
  exit 0
fi

# bar_alt
start
pointer_away
shot base
# Alt+G and Quick Save's letter in one burst.
xdo key --delay 0 alt+g s
wait_for 5 "the quick save of Alt+G and s typed at once" [ -f "$dir/user/quicksave.state" ]
shot alt_g_s
same_shot base alt_g_s || fail "Alt+G and s typed at once left the bar or a menu drawn otherwise than before"
hold z 0.4

# Alt held while the keys go to another window and come back.
xlogo -geometry 200x200+700+0 &
other=$!
wait_for 10 "the other window (xlogo)" xdo search --onlyvisible --class xlogo
other_window=$(xdo search --onlyvisible --class xlogo | head -n 1)
xdo keydown alt
sleep 0.3
xdo windowfocus --sync "$other_window" || fail "xdotool could not give the other window the keys"
sleep 0.5
xdo windowfocus --sync "$window" || fail "xdotool could not give the game window the keys back"
sleep 0.5
xdo keyup alt
shot alt_across
same_shot base alt_across || fail "Alt held as the keys came back, let go in the game window, changed the bar"
hold z 0.4
xdo key alt
shot alt_tap
same_shot base alt_tap && fail "Alt pressed and let go in the game window did not put the bar under the keys"
# The bar under the keys: Alt+Return switches fullscreen (the bar goes) and back.
xdo key alt+Return
wait_for 5 "windows.ini to say fullscreen=1 after Alt+Return on the bar" grep -q '^fullscreen=1' "$dir/user/windows.ini"
shot fullscreen
same_shot alt_tap fullscreen && fail "the bar is drawn as before after Alt+Return switched fullscreen"
xdo key alt+Return
wait_for 5 "windows.ini to say fullscreen=0 after the second Alt+Return" grep -q '^fullscreen=0' "$dir/user/windows.ini"
pointer_away
shot windowed
same_shot base windowed || fail "the bar is not drawn as before once Alt+Return left fullscreen"

# AltGr on a layout that has it.
setxkbmap de || fail "setxkbmap could not set the German layout"
sleep 0.5
xdo key ISO_Level3_Shift
shot altgr
same_shot base altgr || fail "a tap of AltGr (German layout) changed the bar"
xdo key alt
shot de_alt
same_shot base de_alt && fail "the left Alt on the German layout did not put the bar under the keys"
xdo key Escape
shot de_escape
same_shot base de_escape || fail "Escape did not take the keys from the bar"
alt_f4_ends "the game playing"
[ -s "$dir/input.txt" ] || fail "QVR1_INPUT_RECORD holds no frame"
read -r z z_count < <(z_runs)
[ "$z_count" = 2 ] || fail "z reached the game in $z_count runs of frames, expected 2 (held after Alt+G and s, and after the Alt held across): a menu or the bar kept the keys"
echo "window keys: Alt+G and s at once saved and left no menu; Alt held across a change of window opened no bar; z reached the game both times ($z frames); Alt alone opened the bar, where Alt+Return switched fullscreen and back; AltGr on the German layout opened no bar, the left Alt did"
