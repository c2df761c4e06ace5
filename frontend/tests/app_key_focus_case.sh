#!/usr/bin/env bash
# A key acts once, in the menu or window that had the keys when it was
# pressed, by real (XTEST) input under an X server of its own (xvfb_server.sh).
# Modes:
#   box_escape   The settings window's "Mods / Music" page, reached by Tab and
#                Return: Escape held 1.5 s, then tapped, on the music question
#                box, and on the archive picker its No opens, closes that box
#                or picker and leaves the settings window open (the title
#                keeps " (paused)"); the Escape pressed afterwards closes it.
#   held_keys    Right held, a click on "Game" and, a second later with Right
#                still held, a click on its Quick Save row: the quick save is
#                made. z tapped twice while Right is still held after the
#                menu closed reaches the game in no frame; z held once Right
#                is let go does (QVR1_INPUT_RECORD, read after Quit).
#   typed_burst  "r", Return, "abc" at 40 ms a key after a click opens the
#                Game menu, 20 times (10 with the machine made busy): the
#                cartridge picker's name field holds "abc" each time (Return
#                opens it: the program refuses the 3-byte file "abc" on
#                standard error). Music by a click, Down, a held Return with
#                Tab rolled in before it is let go, and Space, 10 times (5
#                busy): the box answers No and the archive picker that opens
#                takes a typed name (the program refuses that archive on
#                standard error).
#   letters      In the Game menu r, r and Return run Controller rumble (the
#                title says the stomp haptics went off); in View a, a, Return
#                open Aspect ratio, whose 16:10 then runs by Down and Return.
#   name_field   The name field of a picker keeps the keys after Return: in
#                the cartridge picker Return on the empty field, "abx",
#                Return (no such file), BackSpace, "c" and Return open "abc"
#                (refused on standard error); the archive picker the same
#                with the bad archive's name.
#   name_burst   Keys at no delay in the cartridge picker's name field (all
#                queued before its next frame), each burst 3 times: x y
#                BackSpace BackSpace a b c, and a b x BackSpace c, open "abc";
#                "abcd" typed at once opens "abcd" (refused on standard
#                error, as 3-byte files).
#   name_german  On a German key map (setxkbmap on this case's own server)
#                "abäcd" typed at 60 ms a key opens that file, 3 times.
#   menu_bar     The keyboard on the bar: Alt+G and s make a quick save,
#                Alt+V, l, Down, Down and Return show BG2 alone, Alt alone,
#                Right, Down and Return open the settings window; Alt+M
#                once and twice put the bar's keys on Mods and on Music, as
#                Alt and Right twice and thrice do (the bar drawn the same);
#                Alt alone underlines the letters. After Quick Save by s
#                (the menu opened by a click or by Alt+G) the bar is drawn
#                as before the menu opened. z and Left pressed while the bar
#                alone has the keys reach the game in no frame, z after it
#                does (QVR1_INPUT_RECORD, read after Quit).
#   alt_bound    Left Alt bound to player 1's B (windows.ini): Alt alone and
#                Alt+G change nothing on the bar and open no menu (s after
#                Alt+G makes no quick save); Alt held reaches the game as B.
# Invoked as app_key_focus_case.sh PROGRAM CARTRIDGE WORK MODE; prints
# "SKIPPED: ..." when Xvfb, xauth, xdpyinfo or xdotool is missing. The case works in a
# folder of its own made under WORK and removed at the end.
set -uo pipefail
case "$#:${4:-}" in
  4:box_escape | 4:held_keys | 4:typed_burst | 4:letters | 4:name_field | 4:name_burst | 4:name_german | \
    4:menu_bar | 4:alt_bound) ;;
  *) echo "usage: app_key_focus_case.sh PROGRAM CARTRIDGE WORK" \
       "box_escape|held_keys|typed_burst|letters|name_field|name_burst|name_german|menu_bar|alt_bound" >&2
     exit 2 ;;
esac
exe=$1 cart=$2 work=$3 mode=$4

# The window helpers: xvfb_rerun, xdo, hold, wait_for, title, title_has,
# title_lacks, found_window, window_shown, click_game, case_environment,
# case_folder (dir, pid, log, fail; case_cleanup below).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun KEY_FOCUS_INNER "$@"

case_folder "$work" app_key_focus "key focus ($mode)"
busy=()
busy_end() {
  local p
  for p in "${busy[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  busy=()
}
case_cleanup() { busy_end; }

case_environment
export QVR1_USER_DIR="$dir/user" QVR1_INPUT_RECORD="$dir/input.txt"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
mkdir "$dir/user" "$dir/carts"
# The cartridge picker opens in the cartridge's folder: beside the copy run
# here lie the 3-byte file "abc" and an archive that is none.
cp "$cart" "$dir/carts/cart.sfc" || exit 2
# Left Alt as player 1's B (the slot of z, which is then no key of the game).
[ "$mode" = alt_bound ] && printf '[ControlsV1]\nkeys5=226\n' >"$dir/user/windows.ini"
case "$mode" in
  menu_bar | alt_bound)
    tools_check import compare ;;
esac
printf 'abc' >"$dir/carts/abc"
for name in abcd abäcd; do printf 'abc' >"$dir/carts/$name"; done
[ "$mode" = name_german ] && { command -v setxkbmap >/dev/null || { echo "SKIPPED: setxkbmap not installed"; exit 0; }; }
printf 'not an archive\n' >"$dir/bad.zip"

"$exe" "$dir/carts/cart.sfc" >"$dir/program.log" 2>&1 &
pid=$!
window_shown
sleep 1

# more_in_log TEXT N: the log holds more than N lines with TEXT (counted at
# each call, so wait_for waits for it).
more_in_log() { log_count "$1" -gt "$2"; }
# click_at X Y: a click at that point of the window, the pointer gone
# elsewhere first, as click_game does (the helpers' click_at clicks at once).
click_at() {
  xdo mousemove --window "$window" --sync 400 300 || fail "xdotool could not move the pointer"
  xdo mousemove --window "$window" --sync "$1" "$2" click 1 || fail "xdotool could not click at $1,$2"
  sleep 0.5
}
# The machine made busy: one spinning shell per processor, each ending by
# itself after 120 s should the case stop early.
busy_begin() {
  local i n
  n=$(nproc 2>/dev/null || echo 4)
  for ((i = 0; i < n; i++)); do
    timeout 120 sh -c 'while :; do :; done' &
    busy+=($!)
  done
}
# quit_and_wait: Game > Quit by Up and Return; the run ends with 0.
quit_and_wait() {
  click_game
  xdo key Up
  sleep 0.2
  xdo key Return
  for ((i = 0; i < 100; i++)); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
  [ -e "/proc/$pid" ] && fail "Up and Return in the Game menu did not run Quit"
  wait "$pid"
  local code=$?
  pid=""
  [ "$code" = 0 ] || fail "exit code $code after Quit, expected 0"
}
# refusal_closed WHAT: waits for one refusal of a 3-byte file more than
# $refused (WHAT: what it waits for), counts it, and closes the box that
# says so and the cartridge picker beneath it by Escape.
refusal_closed() {
  wait_for 10 "$1" more_in_log "Unsupported ROM: unsupported ROM (size=3 " "$refused"
  refused=$((refused + 1))
  xdo key Escape   # the box; the picker shows again
  sleep 0.4
  xdo key Escape   # the picker
  sleep 0.4
}

# The bar as drawn (the window's top rows) in $dir/NAME.png; same_bar A B:
# the two drawn alike, pixel for pixel.
bar_shot() {
  sleep 0.3
  import -window "$window" -crop 320x24+0+0 +repage "$dir/$1.png" || fail "import could not take the window's picture"
}
same_bar() { [ "$(compare -metric AE "$dir/$1.png" "$dir/$2.png" null: 2>&1)" = 0 ]; }
# pointer_away: the pointer moved off the bar, each time to a new place (a
# move with --sync to where it already is would wait for nothing).
away_at=0
pointer_away() {
  away_at=$(( (away_at + 1) % 8 ))
  xdo mousemove --window "$window" --sync $((400 + away_at * 7)) $((300 + away_at * 5)) ||
    fail "xdotool could not move the pointer"
}
quick_saved() { [ -f "$dir/user/quicksave.state" ]; }
# pad_runs BIT: the frames of QVR1_INPUT_RECORD (player 1's pad value in
# hexadecimal) with that bit, and the runs of frames they come in, as
# "frames runs".
pad_runs() {
  local frames=0 with=0 runs=0 in=0 value
  while read -r value; do
    [[ "$value" =~ ^[0-9A-F]+$ ]] || fail "QVR1_INPUT_RECORD line $((frames + 1)) is not a pad value: '$value'"
    frames=$((frames + 1))
    if (( 0x$value & $1 )); then
      with=$((with + 1))
      [ "$in" = 0 ] && runs=$((runs + 1))
      in=1
    else
      in=0
    fi
  done <"$dir/input.txt"
  echo "$with $runs"
}

case "$mode" in
box_escape)
  # The settings window opens on its Game page with the Game tab focused:
  # six Tabs reach the "Mods / Music" tab, four more its "Choose MSU-1 music
  # folder or archive" button.
  xdo key Escape
  wait_for 5 "the settings window (the title to say '(paused)')" title_has "(paused)"
  sleep 0.3
  for ((i = 0; i < 6; i++)); do xdo key Tab; sleep 0.05; done
  xdo key Return
  sleep 0.3
  for ((i = 0; i < 4; i++)); do xdo key Tab; sleep 0.05; done
  for how in held tapped; do
    for over in question "archive picker"; do
      xdo key Return   # the music button: the question box opens
      sleep 0.6
      if [ "$over" = "archive picker" ]; then
        xdo key Tab
        sleep 0.1
        xdo key space   # No: the archive picker opens
        sleep 0.6
      fi
      if [ "$how" = held ]; then hold Escape 1.5; else xdo key Escape; sleep 0.3; fi
      sleep 0.5
      title_has "(paused)" || fail "Escape $how on the $over closed the settings window too"
    done
  done
  # Had a box stayed open, this Escape would close it and not the window.
  xdo key Escape
  wait_for 5 "the title to lose '(paused)': Escape after the boxes closed the settings window" title_lacks "(paused)"
  quit_and_wait
  echo "key focus: Escape held 1.5 s and tapped on the music question and on its archive picker closed them only; the settings window closed at the next Escape"
  ;;
held_keys)
  # Quick Save is the Game menu's eighth row (rows of 20 window units below
  # the bar).
  xdo keydown Right
  sleep 0.5
  click_game
  sleep 1
  title_lacks "saved" || fail "the title says a save before Quick Save was clicked"
  xdo mousemove --window "$window" --sync 80 179 click 1 || fail "xdotool could not click on Quick Save"
  wait_for 5 "the quick save (its status in the title) with Right held since before the menu opened" title_has "saved"
  [ -f "$dir/user/quicksave.state" ] || fail "no quicksave.state after the click on Quick Save"
  sleep 0.3
  xdo key z
  sleep 0.3
  xdo key z
  sleep 0.3
  xdo keyup Right
  sleep 0.5
  hold z 0.3
  quit_and_wait
  [ -s "$dir/input.txt" ] || fail "QVR1_INPUT_RECORD holds no frame"
  # Player 1's pad value in hexadecimal: 0x01 B (z), 0x80 Right. Right held
  # before the menu opened reaches the game; after Quick Save no key does
  # until Right is let go, so the frames with B come in one run (the held
  # z), after the last frame with Right.
  frames=0 right=0 last_right=0 b_runs=0 b_first=0 in_b=0
  while read -r value; do
    [[ "$value" =~ ^[0-9A-F]+$ ]] || fail "QVR1_INPUT_RECORD line $((frames + 1)) is not a pad value: '$value'"
    frames=$((frames + 1))
    if (( 0x$value & 0x80 )); then right=$((right + 1)); last_right=$frames; fi
    if (( 0x$value & 0x01 )); then
      [ "$in_b" = 0 ] && b_runs=$((b_runs + 1))
      [ "$b_first" = 0 ] && b_first=$frames
      in_b=1
    else
      in_b=0
    fi
  done <"$dir/input.txt"
  [ "$right" -gt 0 ] || fail "Right held before the menu opened reached the game in none of $frames frames"
  [ "$b_runs" = 1 ] || fail "z reached the game in $b_runs runs of frames, expected 1 (the z held once Right was let go)"
  [ "$b_first" -gt "$last_right" ] || fail "z reached the game while Right was held (frame $b_first, Right until $last_right)"
  echo "key focus: Quick Save clicked with Right held since before the menu opened; of $frames frames $right with Right before it, z tapped while Right was still held in none, z held after in one run"
  ;;
typed_burst)
  refused=$(count_in_log "Unsupported ROM: unsupported ROM (size=3 ")
  for ((try = 1; try <= 20; try++)); do
    [ "$try" = 11 ] && busy_begin
    click_game
    xdo type --delay 40 $'r\rabc' || fail "xdotool could not type"
    sleep 0.4
    xdo key Return
    refusal_closed "the refusal of \"abc\" (try $try): the picker's field did not hold \"abc\""
  done
  busy_end
  title_lacks "(paused)" || fail "an Escape reached the game after the picker closed"
  archives=$(count_in_log "Music pack: ")
  for ((try = 1; try <= 10; try++)); do
    [ "$try" = 6 ] && busy_begin
    click_at 195 12   # "Music"
    xdo key Down
    # The roll: Tab pressed as Return is, before Return is let go.
    xdo keydown --delay 0 Return Tab
    sleep 0.04
    xdo keyup --delay 0 Return Tab
    sleep 0.04
    xdo key space
    xdo type --delay 20 "$dir/bad.zip"
    xdo key Return
    wait_for 10 "the refusal of the archive (try $try): the rolled Tab did not reach the box" \
      more_in_log "Music pack: " "$archives"
    archives=$((archives + 1))
    xdo key Return   # the box that says so
    sleep 0.5
  done
  busy_end
  quit_and_wait
  echo "key focus: r, Return, abc at 40 ms a key opened \"abc\" 20 of 20 times (10 busy); Down, Return, a rolled Tab and Space answered No and the archive picker took its name 10 of 10 times (5 busy)"
  ;;
letters)
  title_lacks "haptics" || fail "the title speaks of haptics before any command"
  click_game
  xdo key r
  sleep 0.2
  xdo key r
  sleep 0.2
  xdo key Return
  wait_for 5 "r, r and Return to run Controller rumble (the stomp haptics off)" title_has "controller stomp haptics off"
  click_game
  xdo key Right   # View
  sleep 0.2
  xdo key a
  sleep 0.2
  xdo key a
  sleep 0.2
  xdo key Return   # opens Aspect ratio, its first item highlighted
  sleep 0.2
  xdo key Down
  sleep 0.2
  xdo key Return
  wait_for 5 "a, a, Return, Down and Return in View to choose 16:10" title_has "aspect changed to 16:10"
  quit_and_wait
  echo "key focus: r, r, Return ran Controller rumble; a, a, Return opened Aspect ratio, where Down and Return chose 16:10"
  ;;
name_field)
  # type_again LAST: Return on the empty field; the name but its last
  # character and a wrong one, Return; BackSpace, LAST and Return.
  type_again() {
    local name=$1 last=$2
    xdo key Return
    sleep 0.4
    xdo type --delay 20 "${name}x"
    xdo key Return
    sleep 0.4
    xdo key BackSpace
    xdo type --delay 20 "$last"
    xdo key Return
  }
  refused=$(count_in_log "Unsupported ROM: unsupported ROM (size=3 ")
  click_game
  xdo key r
  sleep 0.2
  xdo key Return   # Change ROM...: the cartridge picker
  sleep 0.6
  type_again ab c
  wait_for 10 "the refusal of \"abc\": after Return the picker's field no longer took the keys" \
    more_in_log "Unsupported ROM: unsupported ROM (size=3 " "$refused"
  xdo key Escape   # the box; the picker shows again
  sleep 0.4
  xdo key Escape   # the picker
  sleep 0.4
  archives=$(count_in_log "Music pack: ")
  click_at 195 12   # "Music"
  xdo key Down
  xdo key Return   # the question box
  sleep 0.4
  xdo key Tab
  xdo key space    # No: the archive picker
  sleep 0.6
  type_again "$dir/bad.zi" p
  wait_for 10 "the refusal of the archive: after Return the archive picker's field no longer took the keys" \
    more_in_log "Music pack: " "$archives"
  xdo key Return   # the box that says so
  sleep 0.5
  quit_and_wait
  echo "key focus: after Return on an empty name and on a name that is not there, typed text and BackSpace reached the name field of the cartridge picker and of the archive picker"
  ;;
name_burst | name_german)
  # opens NAME HOW...: the cartridge picker by Game > r and Return, the
  # name typed by HOW (xdotool's words), Return; the 3-byte file NAME is
  # refused on standard error (its size and SHA-256 the same for all).
  if [ "$mode" = name_german ]; then
    setxkbmap -display "$DISPLAY" de || fail "setxkbmap could not set the German key map"
  fi
  refused=$(count_in_log "Unsupported ROM: unsupported ROM (size=3 ")
  opens() {
    local name=$1
    shift
    click_game
    xdo key r
    sleep 0.2
    xdo key Return   # Change ROM...: the cartridge picker
    sleep 0.6
    xdo "$@" || fail "xdotool could not type $*"
    sleep 0.4
    xdo key Return
    refusal_closed "the refusal of \"$name\" after $* (try $try): the name field did not hold \"$name\""
  }
  for ((try = 1; try <= 3; try++)); do
    if [ "$mode" = name_german ]; then
      opens abäcd type --delay 60 abäcd
    else
      opens abc key --delay 0 x y BackSpace BackSpace a b c
      opens abc key --delay 0 a b x BackSpace c
      opens abcd type --delay 0 abcd
    fi
  done
  quit_and_wait
  if [ "$mode" = name_german ]; then
    echo "key focus: on a German key map \"abäcd\" typed at 60 ms a key opened that file 3 of 3 times"
  else
    echo "key focus: x y BackSpace BackSpace a b c and a b x BackSpace c at no delay opened \"abc\", \"abcd\" typed at once opened \"abcd\", 3 of 3 times each"
  fi
  ;;
menu_bar)
  pointer_away
  bar_shot base
  xdo key alt+g
  sleep 0.3
  xdo key s
  wait_for 5 "the quick save of Alt+G and s" quick_saved
  bar_shot alt_g_s
  same_bar base alt_g_s || fail "after Alt+G and s (Quick Save) the bar is not drawn as before"
  rm -f "$dir/user/quicksave.state"
  click_game
  xdo key s
  wait_for 5 "the quick save of s in the Game menu opened by a click" quick_saved
  pointer_away
  bar_shot click_s
  same_bar base click_s || fail "after Quick Save by s the Game label is not drawn as before the menu opened"
  xdo key alt+v
  sleep 0.3
  for k in l Down Down Return; do xdo key "$k"; sleep 0.15; done
  wait_for 5 "Alt+V, l, Down, Down and Return to show BG2 alone" title_has "[BG2 only]"
  xdo key F2
  wait_for 5 "F2 to show every layer again" title_lacks " only]"
  xdo key alt
  bar_shot alt_alone
  same_bar base alt_alone && fail "Alt pressed and let go alone changed nothing on the bar"
  xdo key Escape
  bar_shot alt_escape
  same_bar base alt_escape || fail "Escape on the bar did not give the keys back"
  # A letter two bar items share moves between them.
  xdo key alt+m
  bar_shot alt_m1
  xdo key alt+m
  bar_shot alt_m2
  xdo key Escape
  xdo key alt
  for shot in walk_view walk_mods walk_music; do xdo key Right; bar_shot $shot; done
  xdo key Escape
  same_bar alt_m1 walk_mods || fail "Alt+M did not put the bar's keys on Mods"
  same_bar alt_m2 walk_music || fail "Alt+M twice did not put the bar's keys on Music"
  xdo key alt
  for k in Right Down Return; do xdo key "$k"; sleep 0.15; done
  wait_for 5 "Alt, Right, Down and Return to run Graphics Settings (the title to say '(paused)')" title_has "(paused)"
  xdo key Escape
  wait_for 5 "the title to lose '(paused)' after Escape closed the settings window" title_lacks "(paused)"
  # The game's keys while the bar alone has the keys, and after.
  sleep 0.3
  xdo key alt
  sleep 0.3
  hold z 0.4
  hold Left 0.4
  xdo key Escape
  bar_shot left_bar
  same_bar base left_bar || fail "Escape did not take the keys from the bar after Left walked it"
  sleep 0.3
  hold z 0.4
  quit_and_wait
  [ -s "$dir/input.txt" ] || fail "QVR1_INPUT_RECORD holds no frame"
  read -r b b_runs < <(pad_runs 0x01)
  read -r left _ < <(pad_runs 0x40)
  [ "$left" = 0 ] || fail "Left pressed on the bar reached the game in $left frames"
  [ "$b_runs" = 1 ] || fail "z reached the game in $b_runs runs of frames, expected 1 (the z held after the bar let go)"
  echo "key focus: Alt+G, Alt+V, Alt alone with Right, Down and Return ran their items; Alt+M twice reached Mods and Music; Alt underlined the letters; the bar drawn as before after s; z and Left on the bar reached the game in no frame, z after it in $b frames"
  ;;
alt_bound)
  pointer_away
  bar_shot base
  hold alt 0.4
  bar_shot alt_alone
  same_bar base alt_alone || fail "Left Alt bound to B, pressed alone, changed the bar"
  xdo key alt+g
  bar_shot alt_g
  same_bar base alt_g || fail "Left Alt bound to B with G changed the bar"
  xdo key s
  sleep 0.5
  quick_saved && fail "s after Alt+G made a quick save: Left Alt bound to B opened the Game menu"
  quit_and_wait
  [ -s "$dir/input.txt" ] || fail "QVR1_INPUT_RECORD holds no frame"
  read -r b _ < <(pad_runs 0x01)
  [ "$b" -gt 0 ] || fail "Left Alt bound to B reached the game in none of its frames"
  echo "key focus: Left Alt bound to B opened nothing of the bar alone or with G, and reached the game as B in $b frames"
  ;;
esac
