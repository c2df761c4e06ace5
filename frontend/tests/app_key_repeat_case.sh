#!/usr/bin/env bash
# A held key acts once whatever the keyboard's repeat delay, and keys typed
# at no delay act each time, by real (XTEST) input under an X server of its
# own (xvfb_server.sh) whose repeat delay and rate the case sets (xset).
# One run of the program per row, each at a delay and rate (ms and repeats a
# second): 80 and 40, 100 and 30, and the server's 660 and 25 with the
# program stopped (SIGSTOP) from just before the press to 0.8 s after it,
# so that the repeats queued meanwhile reach it at once:
# - quick_save: Return held 1 s on the settings window's "Quick Save
#   (selected slot)" (Escape, Tab 10 times) makes one save: at most three
#   close-write and moved-to events on quicksave.state (one save makes two
#   or three, inotifywait);
# - rumble: Game > Test controller rumble (a click on Game, Down 5 times)
#   run by Return held 1 s leaves its box open once the key is let go (the
#   box's face at the window's middle);
# - hotkey: at 80 and 40, Escape held 1 s on the running game opens the
#   settings window, and its repeats leave it open (the title keeps
#   " (paused)" after the release); F7 typed twice at no delay (SDL reports
#   the second press as an auto-repeat, X's release of the key before it)
#   pauses and resumes, three times pauses;
# - name_field: in Game > Change ROM...'s name field BackSpace held 1 s on
#   a long name deletes as many characters as q held 1 s types (within a
#   quarter): at 80 and 40, and at 660 and 25 with the stall; with the
#   server's repeat off (xset r off) one each. The names opened tell the
#   counts: each file beside the cartridge has a size of its own, which
#   the refusal of a file that is no cartridge names.
# - focus: at 660 and 25, Escape held on the running game while the keys
#   go to another window (xlogo's) and come back leaves the settings window
#   it opened open; Return held on Quick Save while the keys go away 0.3 s
#   after the press and come back 0.8 s later, let go 0.8 s after that,
#   makes one save; Return let go while the
#   keys are away and pressed again once they are back makes one save more
#   (each counted as quick_save counts it), 3 times each; then on the
#   running game z held across the same change and let go reaches the game
#   only before it: z (player 1's B) comes in two runs of frames, that one
#   and z held again after (QVR1_INPUT_RECORD, read after Quit); Game >
#   Test controller rumble run by Return held across it leaves its box open.
# Invoked as app_key_repeat_case.sh PROGRAM CARTRIDGE WORK MODE; prints
# "SKIPPED: ..." when a program the X server, the keys or the checks need is
# missing. The case works in a folder of its own made under WORK and
# removed at the end.
set -uo pipefail
case "$#:${4:-}" in
  4:quick_save | 4:rumble | 4:hotkey | 4:name_field | 4:focus) ;;
  *) echo "usage: app_key_repeat_case.sh PROGRAM CARTRIDGE WORK quick_save|rumble|hotkey|name_field|focus" >&2; exit 2 ;;
esac
exe=$1 cart=$2 work=$3 mode=$4

# The window helpers: xvfb_rerun, xdo, hold, wait_for, title, title_has,
# title_lacks, found_window, window_shown, click_game, wait_exit,
# case_environment, user_run, menu_quit, case_folder (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
for tool in xset inotifywait import $([ "$mode" = focus ] && echo xlogo); do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool not installed"; exit 0; }
done
xvfb_rerun KEY_REPEAT_INNER "$@"

case_folder "$work" app_key_repeat "key repeat ($mode)"
case_environment
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
watcher="" other=""
watch_end() { [ -n "$watcher" ] && { kill "$watcher" 2>/dev/null; wait "$watcher" 2>/dev/null; }; watcher=""; }
case_cleanup() {
  watch_end
  [ -n "$other" ] && { kill "$other" 2>/dev/null; wait "$other" 2>/dev/null; }
}

row=""
# start ROW DELAY RATE [PREFIX...]: the server's repeat delay and rate,
# then a run of the program (after the PREFIX words) on a user folder of
# the row's own (user_run).
start() {
  row=$1
  xset r rate "$2" "$3" || fail "xset could not set the repeat delay $2 and rate $3"
  shift 3
  user="$dir/user-$row"
  mkdir "$user"
  user_run "$@" --
}
# hold_key KEY STALL: KEY held 1 s; with STALL "stop" the program is
# stopped from just before the press to 0.8 s after it.
hold_key() {
  if [ "$2" = stop ]; then
    kill -STOP "$pid"
    sleep 0.05
    xdo keydown "$1"
    sleep 0.8
    kill -CONT "$pid"
    sleep 0.2
  else
    xdo keydown "$1"
    sleep 1
  fi
  xdo keyup "$1"
  sleep 1
}
hold_return() { hold_key Return "$1"; }
# watch_begin NAME: the close-write and moved-to events on the row's user
# folder from now on, in $dir/NAME.events (the watch before it ended).
# It returns once inotifywait says its watch is set.
watch_begin() {
  watch_end
  inotifywait -m -e close_write,moved_to --format '%e %f' "$user" >"$dir/$1.events" 2>&1 &
  watcher=$!
  wait_for 10 "inotifywait to set its watch on $user" grep -qx "Watches established." "$dir/$1.events"
}
# one_save NAME WHAT: WHAT made one save since the watch began (one save
# makes two or three events on quicksave.state), their number in saves;
# the watch ends half a second after the save's first event (10 s at most
# for it), in which a second save would show.
one_save() {
  wait_for 10 "a save after $2" grep -q 'quicksave\.state' "$dir/$1.events"
  sleep 0.5
  watch_end
  saves=$(grep -c 'quicksave\.state' "$dir/$1.events")
  [ "$saves" -ge 1 ] || fail "$2 made no save"
  [ "$saves" -le 3 ] || fail "$2 made more than one save: $saves events on quicksave.state"
}
# box_shown: the rumble box's face, the settings window's dark background,
# at the middle of the game window, where the picture is bright.
box_shown() {
  local X Y WIDTH HEIGHT
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  import -window root -crop "1x1+$((X + WIDTH / 2))+$((Y + HEIGHT / 2))" -depth 8 txt:- 2>/dev/null |
    grep -qi '#1C1D21'
}
# The rows: name, delay, rate, stall.
rows=("fast 80 40 go" "desktop 100 30 go" "stalled 660 25 stop")
report=""

case "$mode" in
quick_save)
  for r in "${rows[@]}"; do
    read -r name delay rate stall <<<"$r"
    start "$name" "$delay" "$rate"
    xdo key Escape
    wait_for 5 "the settings window (the title to say '(paused)')" title_has "(paused)"
    sleep 0.3
    for _ in 1 2 3 4 5 6 7 8 9 10; do xdo key Tab; sleep 0.1; done
    sleep 0.3
    watch_begin "$name"
    hold_return "$stall"
    one_save "$name" "Return held on Quick Save"
    xdo key Escape
    wait_for 5 "the settings window to close" title_lacks "(paused)"
    menu_quit
    report+=" $name ($delay ms, $saves events)"
  done
  echo "key repeat: Return held on Quick Save made one save at each repeat delay:$report"
  ;;
focus)
  # xlogo quits on Escape of its own: here only on q, so that the Escape
  # held as the keys go to it leaves it there.
  xlogo -geometry 200x200+700+0 -xrm 'XLogo*baseTranslations: #override <Key>q: quit()' &
  other=$!
  wait_for 10 "the other window (xlogo)" xdo search --onlyvisible --class xlogo
  other_window=$(xdo search --onlyvisible --class xlogo | head -n 1)
  away() { xdo windowfocus --sync "$other_window" || fail "xdotool could not give the other window the keys"; }
  back() { xdo windowfocus --sync "$window" || fail "xdotool could not give the game window the keys back"; }
  # held_across KEY: KEY held, 0.3 s later the keys go to the other
  # window, 0.8 s later they come back, and 0.8 s after that KEY is let go.
  held_across() {
    xdo keydown "$1"
    sleep 0.3
    away
    sleep 0.8
    back
    sleep 0.8
    xdo keyup "$1"
  }
  start focus 660 25 env "QVR1_INPUT_RECORD=$dir/input.txt"
  # Escape held on the game across the change opens the settings window,
  # which its repeats leave open.
  held_across Escape
  sleep 0.5
  title_has "(paused)" || fail "the settings window Escape opened closed on its repeats after a change of focus: $(title)"
  for _ in 1 2 3 4 5 6 7 8 9 10; do xdo key Tab; sleep 0.1; done
  sleep 0.3
  held="" again=""
  for try in 1 2 3; do
    watch_begin "held$try"
    held_across Return
    sleep 1
    one_save "held$try" "Return held on Quick Save across a change of focus (try $try)"
    held+=" $saves"
    watch_begin "first$try"
    xdo keydown Return
    sleep 0.3
    away
    sleep 0.3
    xdo keyup Return
    sleep 0.5
    back
    sleep 0.8
    one_save "first$try" "Return pressed on Quick Save before the keys went away (try $try)"
    watch_begin "again$try"
    hold Return 0.3
    sleep 0.7
    one_save "again$try" "Return let go while the keys were away and pressed again after (try $try)"
    again+=" $saves"
  done
  xdo key Escape
  wait_for 5 "the settings window to close" title_lacks "(paused)"
  sleep 0.5
  held_across z
  sleep 0.5
  hold z 0.4
  # Game > Test controller rumble by Return held across the change.
  click_game
  for _ in 1 2 3 4 5; do xdo key Down; sleep 0.15; done
  held_across Return
  wait_for 10 "the box of Test controller rumble, run by Return held across a change of focus" \
    grep -qF "Connect a game controller" "$log"
  sleep 1
  box_shown || fail "the rumble box closed on the Return that opened it, held across a change of focus"
  xdo key Return
  wait_for 5 "the box to close" eval '! box_shown'
  menu_quit
  [ -s "$dir/input.txt" ] || fail "QVR1_INPUT_RECORD holds no frame"
  # Player 1's pad value in hexadecimal, one frame a line: 0x01 is B (z).
  frames=0 b_runs=0 in_b=0
  while read -r value; do
    [[ "$value" =~ ^[0-9A-F]+$ ]] || fail "QVR1_INPUT_RECORD line $((frames + 1)) is not a pad value: '$value'"
    frames=$((frames + 1))
    if (( 0x$value & 0x01 )); then
      [ "$in_b" = 0 ] && b_runs=$((b_runs + 1))
      in_b=1
    else
      in_b=0
    fi
  done <"$dir/input.txt"
  [ "$b_runs" = 2 ] || fail "z reached the game in $b_runs runs of frames, expected 2 (held before the change of focus, and held again after it was let go)"
  echo "key repeat: Return held on Quick Save across a change of focus made one save (events:$held); let go while away and pressed again after, one save more (events:$again), 3 of 3 each; z held across it reached the game only before it; the rumble box a Return held across it opened stayed open"
  ;;
rumble)
  for r in "${rows[@]}"; do
    read -r name delay rate stall <<<"$r"
    start "$name" "$delay" "$rate"
    click_game
    for _ in 1 2 3 4 5; do xdo key Down; sleep 0.15; done
    hold_return "$stall"
    grep -qF "Connect a game controller" "$log" || fail "Return held on Test controller rumble opened no box"
    box_shown || fail "the rumble box closed on the held Return's repeats"
    xdo key Return
    wait_for 5 "the box to close" eval '! box_shown'
    menu_quit
    report+=" $name ($delay ms)"
  done
  echo "key repeat: the rumble box run by a held Return stayed open at each repeat delay:$report"
  ;;
hotkey)
  start fast 80 40
  xdo keydown Escape
  sleep 1
  xdo keyup Escape
  sleep 1
  title_has "(paused)" || fail "the settings window Escape opened closed on its repeats: $(title)"
  xdo key Escape
  wait_for 5 "Escape pressed again to close the settings window" title_lacks "(paused)"
  xdo key --delay 0 F7 F7
  sleep 1
  title_lacks "(paused)" || fail "F7 typed twice at no delay left the game paused: one press acted"
  xdo key --delay 0 F7 F7 F7
  wait_for 5 "F7 typed three times to pause the game" title_has "(paused)"
  menu_quit
  echo "key repeat: the settings window Escape held opened stayed open; F7 typed twice and thrice at no delay acted each time"
  ;;
name_field)
  # Beside the cartridge: each head of a 100-character name with a size
  # of 1000 and its length, and q, qq, ... with 2000 and theirs.
  mkdir "$dir/carts"
  cp "$cart" "$dir/carts/cart.sfc" || exit 2
  cart="$dir/carts/cart.sfc"
  name="n"
  for _ in 1 2 3 4 5 6 7 8 9 10; do name+="0123456789"; done
  name=${name:0:100}
  q=""
  for ((k = 1; k <= 100; k++)); do
    head -c $((1000 + k)) /dev/zero >"$dir/carts/${name:0:k}"
    q+="q"
    head -c $((2000 + k)) /dev/zero >"$dir/carts/$q"
  done
  # opened_length BASE: Return in the name field; once the refusal of the
  # file it opened is logged, its name's length (its size less BASE) in
  # length, and the box and the picker closed.
  opened_length() {
    local before size
    before=$(count_in_log "Unsupported ROM")
    xdo key Return
    wait_for 5 "the refusal of the name in the field" log_count "Unsupported ROM" -gt "$before"
    size=$(grep -o 'size=[0-9]*' "$log" | tail -n 1)
    length=$((${size#size=} - $1))
    sleep 0.3
    xdo key Escape   # the box
    sleep 0.4
    xdo key Escape   # the picker
    sleep 0.4
  }
  change_rom() {
    click_game
    xdo key r
    sleep 0.2
    xdo key Return
    sleep 0.8
  }
  for r in "fast 80 40 go" "stalled 660 25 stop" "off 660 25 go"; do
    read -r row delay rate stall <<<"$r"
    start "$row" "$delay" "$rate"
    [ "$row" = off ] && { xset r off || fail "xset could not switch the repeat off"; }
    change_rom
    xdo type --delay 12 "$name"
    sleep 0.4
    hold_key BackSpace "$stall"
    opened_length 1000
    deleted=$((${#name} - length))
    change_rom
    hold_key q "$stall"
    opened_length 2000
    typed=$length
    if [ "$row" = off ]; then
      [ "$deleted" = 1 ] && [ "$typed" = 1 ] ||
        fail "with the repeat off BackSpace held deleted $deleted characters and q held typed $typed, expected 1 and 1"
    else
      diff=$((deleted > typed ? deleted - typed : typed - deleted))
      [ "$typed" -gt 1 ] && [ $((diff * 4)) -le "$typed" ] ||
        fail "BackSpace held deleted $deleted characters where q held typed $typed ($row: $delay ms, $rate a second)"
    fi
    menu_quit
    report+=" $row ($deleted and $typed)"
  done
  xset r on
  echo "key repeat: BackSpace held in the name field deleted as many characters as q held typed:$report"
  ;;
esac
