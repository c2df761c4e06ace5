# Helpers of the cases that drive the program's window by real (XTEST)
# input under an X server of their own, sourced by those scripts. They use
# the script's own fail function (or case_folder's, below) and its
# variables pid (the program's process) and window (its window, set by
# found_window); wait_exit sets code.

# xvfb_rerun INNER ARGS...: runs the calling script again under an X server
# of its own (xvfb_server.sh: one no other server can take from it, started
# and answering before the script runs) with the variable INNER set, unless
# it is set (the inner run): then it returns. The server's screen is
# xvfb_screen (WIDTHxHEIGHTxDEPTH) where the script sets it, else
# xvfb_server.sh's own. Ends the script with "SKIPPED: ..." where a program
# it needs is missing.
xvfb_rerun() {
  local inner=$1 tool
  shift
  [ -n "${!inner:-}" ] && return 0
  for tool in Xvfb xauth xdpyinfo xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool not installed"; exit 0; }
  done
  export "$inner=1"
  exec bash "$(dirname "${BASH_SOURCE[0]}")/xvfb_server.sh" ${xvfb_screen:+--screen "$xvfb_screen"} bash "$0" "$@"
}

# xdotool reads the text it types in its locale's encoding: in a locale
# that is not UTF-8 (C, POSIX) it stops at the first letter outside ASCII
# ("Invalid multi-byte sequence encountered"), so it runs in C.UTF-8.
xdo() { LC_ALL=C.UTF-8 timeout 10 xdotool "$@"; }
# hold KEY SECONDS: the key down, held, and up again.
hold() { xdo keydown "$1"; sleep "$2"; xdo keyup "$1"; sleep 0.3; }
# wait_for SECONDS WHAT COMMAND...: COMMAND every 0.1 s until it succeeds.
# A failure says what the run showed then: its window's title and, where
# wait_seen names a command, what that command prints.
wait_for() {
  local limit=$(( $1 * 10 )) what=$2 i
  shift 2
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    [ -e "/proc/$pid" ] || fail "the program ended while waiting for $what"
    sleep 0.1
  done
  fail "gave up after $((limit / 10)) s waiting for $what${window:+ (the title: '$(title)')}${wait_seen:+; $($wait_seen)}"
}
# pixels X Y W H: the colours (RRGGBB) of that part of the window's
# picture, a pixel a line, row by row; false where no picture can be taken
# (ImageMagick's import missing).
pixels() {
  command -v import >/dev/null || return 1
  import -window "$window" -crop "${3}x${4}+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
    awk 'NR > 1 { c = $0; sub(/.*#/, "", c); print toupper(substr(c, 1, 6)) }'
}
# pictures: whether the window's pictures can be read (pixels).
pictures() { command -v import >/dev/null; }
# near(A, B): an awk function, whether two RRGGBB colours are within 3 per
# channel; the conditions below read pixels with it.
near_awk='
  function digit(c, i) { return index("0123456789ABCDEF", substr(c, i, 1)) - 1 }
  function channel(c, i) { return digit(c, i) * 16 + digit(c, i + 1) }
  function near(a, b, i, d) {
    for (i = 1; i <= 5; i += 2) { d = channel(a, i) - channel(b, i); if (d > 3 || d < -3) return 0 }
    return 1
  }'
# drawn_in X Y W H COLOUR...: whether nine in ten pixels of that part of
# the window are of the COLOURs (each channel within 3 of one of them).
drawn_in() {
  local x=$1 y=$2 w=$3 h=$4
  shift 4
  pixels "$x" "$y" "$w" "$h" | awk -v want="$*" -v n=$((w * h)) "$near_awk"'
    BEGIN { m = split(want, c, " ") }
    { for (i = 1; i <= m; i++) if (near($1, c[i])) { k++; break } }
    END { exit !(n > 0 && k * 10 >= n * 9) }'
}
# colours_seen X Y W H: what that part of the window held, its three
# commonest colours with their counts ("1C1D21 x40 000000 x8").
colours_seen() {
  echo "the window's pixels at $1,$2 (${3}x$4) were $(pixels "$@" | sort | uniq -c | sort -rn | head -n 3 |
    awk '{ printf "%s%s x%s", (NR > 1 ? " " : ""), $2, $1 }')"
}
# wait_drawn SECONDS WHAT X Y W H COLOUR...: waits (wait_for) until nine in
# ten pixels of that part of the window are of the COLOURs; a failure says
# the colours it held.
wait_drawn() {
  local limit=$1 what=$2 x=$3 y=$4 w=$5 h=$6
  wait_seen="colours_seen $x $y $w $h"
  wait_for "$limit" "$what" drawn_in "${@:3}"
  wait_seen=""
}
wait_seen=""
# The UI's background (menus, bar, windows, lists) and its highlight.
ui_colours="1C1D21 414150"
# Where the menu bar is drawn, at the window's top left above its labels
# (X Y W H), and where an open Game menu is, below the bar at the window's
# left (its items' margin, left of their words).
bar_place="2 2 40 3" game_menu_place="6 44 10 4"
# picker_shown: waits up to 20 s for a picker's list drawn at the window's
# centre (the list the picker centres in the game window, and the start-up
# picker's own window): what the keys of a picker act on.
picker_shown() {
  pictures || { sleep 0.8; return 0; }
  local WIDTH HEIGHT
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  wait_drawn 20 "the picker's list drawn" $((WIDTH / 2 - 10)) $((HEIGHT / 2 - 2)) 20 4 $ui_colours
}
# count_in_log TEXT: the number of the program log's ($log) lines that
# hold TEXT.
count_in_log() { grep -cF -- "$1" "$log"; }
# log_count TEXT OP N: whether the number of the program log's lines that
# hold TEXT compares to N by test's OP (-ge, =), counted at each call: a
# condition wait_for asks again and again (a count expanded in wait_for's
# own words would be the count at the time of the call).
log_count() { [ "$(count_in_log "$1")" "$2" "$3" ]; }
title() { xdo getwindowname "$window" 2>/dev/null; }
title_has() { case "$(title)" in *"$1"*) return 0;; esac; return 1; }
title_lacks() { ! title_has "$1"; }
# title_names HEAD NAME TAIL: whether the title says what the status line
# gives for the text HEAD NAME TAIL, where NAME (a path) is the part that
# may be cut: HEAD whole, then NAME whole or a head of NAME and the mark
# "...", then TAIL whole. A condition for wait_for, as title_has is; how
# much of NAME a cut keeps is the line's room, not asked.
title_names() {
  local rest head=$1 name=$2 tail=$3 kept
  rest=$(title)
  while [[ "$rest" == *"$head"* ]]; do
    rest=${rest#*"$head"}
    [[ "$rest" == "$name$tail"* ]] && return 0
    for ((kept = ${#name} - 1; kept >= 0; kept--)); do
      [[ "$rest" == "${name:0:kept}...$tail"* ]] && return 0
    done
    [ -n "$head" ] || return 1
  done
  return 1
}
window=""
found_window() { window=$(xdo search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$window" ]; }
# window_shown: waits up to 20 s for the run's window (window) and gives
# it the keys.
window_shown() {
  wait_for 20 "the program's window" found_window
  xdo windowfocus --sync "$window" 2>/dev/null || true
}
# A click on "Game" at the bar's left, once the bar is drawn, and a wait
# for the Game menu drawn (where the window's pictures can be read and
# the place of the menu did not hold its colours before; else half a
# second). The pointer goes elsewhere first: a move with --sync to where
# it already is waits for a motion that never comes.
click_game() {
  local watch=""
  if pictures; then
    wait_drawn 20 "the menu bar drawn (for a click on Game)" $bar_place $ui_colours
    # shellcheck disable=SC2086
    drawn_in $game_menu_place $ui_colours || watch=1
  fi
  xdo mousemove --window "$window" --sync 400 300 || fail "xdotool could not move the pointer"
  xdo mousemove --window "$window" --sync 32 12 click 1 || fail "xdotool could not click on Game"
  if [ -n "$watch" ]; then
    wait_drawn 10 "the Game menu drawn after a click on Game" $game_menu_place $ui_colours
  else
    sleep 0.5
  fi
}
# The input record as the frames end: a case whose program writes the file
# QVR1_INPUT_RECORD names on its standard output ("$exe" ... >"$record"),
# one line a frame written as the frame ends, reads record, that file, as
# it grows. record_frames: the number of frames it holds now.
record_frames() { local n=0; [ -e "$record" ] && n=$(wc -l <"$record"); echo "$n"; }
record_past() { [ "$(record_frames)" -gt "$1" ]; }
# run_frames N WHAT: waits (60 s at most) until the game has run N more
# frames.
run_frames() { wait_for 60 "$1 frames of the game $2" record_past $(($(record_frames) + $1 - 1)); }
# recorded_since N BIT: whether a frame after the first N has the pad bit
# BIT (a power of two: 0x08 Start, 0x40 Left ...).
recorded_since() {
  tail -n "+$(($1 + 1))" "$record" | awk -v bit="$(($2))" '
    function hex(s, i, v) {
      for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789ABCDEF", substr(s, i, 1)) - 1
      return v
    }
    int(hex($1) / bit) % 2 == 1 { found = 1 }
    END { exit !found }'
}
# press_recorded KEY BIT WHAT [XDOTOOL-WORDS...]: the xdotool words, which
# end by pressing KEY (keydown KEY where none are given), then KEY held
# until a frame has BIT (30 s at most), and let go.
press_recorded() {
  local key=$1 bit=$2 what=$3 from
  shift 3
  [ "$#" -gt 0 ] || set -- keydown "$key"
  from=$(record_frames)
  xdo "$@" || fail "xdotool could not send $*"
  wait_for 30 "a frame of QVR1_INPUT_RECORD with $key held ($what)" recorded_since "$from" "$bit"
  xdo keyup "$key"
}
# wait_exit WHAT: the run ends within 10 s of WHAT; its exit code in $code.
wait_exit() {
  local i
  for ((i = 0; i < 100; i++)); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
  [ -e "/proc/$pid" ] && fail "$1 did not end the run"
  wait "$pid"
  code=$?
  pid=""
}
# case_environment: a program run of a case takes none of the start-up
# overrides the caller's environment may hold (a cartridge, states, scripts,
# input playback, a music pack, the edition, a smoke test, a start paused,
# a video driver), sound goes nowhere and the music pack is off.
case_environment() {
  unset QVR1_ROM QVR1_SAVESTATE_INPUT QVR1_SAVESTATE_OUTPUT QVR1_GLASSVAULT_STATE QVR1_STARTUP_SCRIPT \
    KESTRUN_INPUT_PLAY QVR1_ASSIST_TEST_INPUT QVR1_MSU1_PACK QVR1_WREN QVR1_SMOKE_TEST_FRAMES QVR1_SMOKE_TEST_HIDDEN \
    QVR1_START_PAUSED SDL_VIDEODRIVER
  export SDL_AUDIODRIVER=dummy QVR1_MSU1_DISABLE=1 MESA_SHADER_CACHE_DISABLE=true MESA_GLSL_CACHE_DISABLE=true
}
# settings_case_environment: case_environment, and none of the picture
# and window values a start may be given either, so a case of windows.ini
# sees only the variables each of its rows sets.
settings_case_environment() {
  case_environment
  unset QVR1_FRAMEGEN QVR1_ASPECT QVR1_FLIGHT_RECORDER QVR1_FLIGHT_RECORDER_DIR QVR1_WIDESCREEN \
    QVR1_WIDESCREEN_EDGE QVR1_START_FULLSCREEN QVR1_DISPLAY QVR1_SCREEN QVR1_UPSCALER QVR1_CRT_PRESET \
    QVR1_RECONSTRUCT_MODE QVR1_RECONSTRUCT_STRENGTH QVR1_RECONSTRUCT_SOFTNESS QVR1_RECONSTRUCT_SHADING
}
# keys KEY...: each key typed, a quarter second after the one before.
keys() { local k; for k in "$@"; do xdo key "$k"; sleep 0.25; done; }
# click_at X Y: a click at that point of the window, then 0.6 s for the
# program to answer it.
click_at() { xdo mousemove --window "$window" --sync "$1" "$2" click 1 || fail "xdotool could not click at $1,$2"; sleep 0.6; }
# user_run [PREFIX...] --: a run of the program ($exe on $cart, after the
# PREFIX words) on the row's user folder ($user), its standard error
# through a pipe (which a file-size limit does not stop) into
# $dir/$row.log (log); it returns once the run's window is found and has
# been given the keys.
user_run() {
  local prefix=()
  while [ "$1" != -- ]; do prefix+=("$1"); shift; done
  shift
  log="$dir/$row.log"
  QVR1_USER_DIR="$user" "${prefix[@]}" "$exe" "$cart" > >(cat >"$log") 2>&1 &
  pid=$!
  window_shown
  sleep 1
}
# menu_quit: Game > Quit by a click on Game, Up and Return; the run ends
# with 0 within 10 s.
menu_quit() {
  click_game
  xdo key Up
  sleep 0.2
  xdo key Return
  wait_exit "Up and Return on Game > Quit"
  [ "$code" = 0 ] || fail "exit code $code after Quit, expected 0"
}
# openbox_check: ends the script with "SKIPPED: ..." where openbox or
# xprop (which tells when it manages the screen) is missing.
openbox_check() { tools_check openbox xprop; }
# tools_check TOOL...: ends the script with "SKIPPED: TOOL not installed"
# (naming ImageMagick for its import, compare and convert) for the first
# TOOL that is missing.
tools_check() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    case "$tool" in
      import | compare | convert) echo "SKIPPED: $tool (ImageMagick) not installed" ;;
      *) echo "SKIPPED: $tool not installed" ;;
    esac
    exit 0
  done
}
# openbox_start: openbox with its own settings (Alt+F4 closes the window
# it is pressed in), its configuration and session files under the case's
# folder ($dir), waited for (wait_for) until it manages the screen; its
# process is manager, which openbox_stop (for the script's case_cleanup)
# ends.
manager=""
openbox_start() {
  mkdir -p "$dir/xdg/config" "$dir/xdg/cache" "$dir/xdg/data" || exit 2
  XDG_CONFIG_HOME="$dir/xdg/config" XDG_CACHE_HOME="$dir/xdg/cache" XDG_DATA_HOME="$dir/xdg/data" \
    openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  manager=$!
  wait_for 20 "openbox to manage the screen" openbox_running
}
openbox_running() {
  [ -e "/proc/$manager" ] || fail "openbox ended (its log: $(tail -n 3 "$dir/openbox.log" 2>/dev/null))"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
openbox_stop() { [ -n "$manager" ] && { kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null; }; manager=""; }
# case_folder WORK NAME LABEL: the case's folder, dir (made under WORK,
# removed at the end, a program run still going, pid, ended first, then
# the script's case_cleanup where it defines one), its
# program log, log, and fail TEXT for a script that has none of its own:
# "LABEL: TEXT" and the log's last lines on standard error, and the end
# with 1.
case_folder() {
  dir=$(mktemp -d "$1/$2.XXXXXX") || exit 2
  pid=""
  log="$dir/program.log"
  case_label=$3
  trap case_finish EXIT
  trap 'exit 1' INT TERM
}
case_finish() {
  [ -n "$pid" ] && { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  # What else the script started (its case_cleanup, where it has one).
  declare -F case_cleanup >/dev/null && case_cleanup
  rm -rf "$dir"
}
fail() {
  echo "$case_label: $1" >&2
  [ -f "${log:-}" ] && { echo "--- program log (last lines)" >&2; tail -n 8 "$log" >&2; }
  exit 1
}
# pick_in_picker PATH: once the run's ($pid) first window, the start-up
# picker, is there, PATH typed in its name field (what it held selected
# first) and Return.
pick_in_picker() {
  wait_for 20 "the start-up picker" found_window
  xdo windowfocus --sync "$window" 2>/dev/null || true
  picker_shown
  keys ctrl+a
  xdo type --delay 30 "$1"
  sleep 0.3
  keys Return
}
# list_state: what a picker's list at the window's centre shows, read down
# the window's middle column: "keys" or "no-keys" by the colour of the
# list's frame above its longest run of list background (#EBEBF0 while the
# list has the keys, #464852 else), then "chosen" where a row of it is
# drawn in the highlight (#414150), else "none". Colours within 3 per
# channel, as drawn_in takes them.
list_state() {
  local WIDTH HEIGHT
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  pixels $((WIDTH / 2)) 0 1 "$HEIGHT" | awk "$near_awk"'
    { c[NR] = $1 }
    END {
      # The list: the longest run of background and highlight rows.
      best = 0; start = 0
      for (y = 1; y <= NR + 1; y++) {
        inside = y <= NR && (near(c[y], "1C1D21") || near(c[y], "414150"))
        if (inside && !run) { run = 1; from = y }
        if (!inside && run) { run = 0; if (y - from > best) { best = y - from; start = from } }
      }
      if (!best) { print "no-list none"; exit }
      frame = start > 1 && near(c[start - 1], "EBEBF0") ? "keys" : "no-keys"
      chosen = "none"
      for (y = start; y < start + best; y++) if (near(c[y], "414150")) chosen = "chosen"
      print frame, chosen
    }'
}
# list_has_keys, list_row_chosen: conditions for wait_for on list_state.
list_has_keys() { [[ "$(list_state)" == "keys "* ]]; }
list_row_chosen() { [[ "$(list_state)" == *" chosen" ]]; }
list_seen() {
  local WIDTH HEIGHT
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  echo "the list showed: $(list_state); $(colours_seen $((WIDTH / 2)) 0 1 "$HEIGHT")"
}
# run_windows: the titles of the windows the run ($pid) shows, for a
# failure's words.
run_windows() {
  local w titles=""
  for w in $(xdo search --onlyvisible --pid "$pid" 2>/dev/null); do
    titles+="${titles:+, }'$(xdo getwindowname "$w" 2>/dev/null)'"
  done
  echo "the run's windows: ${titles:-none}"
}
# named_window TITLE: whether the run ($pid) shows a window whose name
# begins with TITLE (window names it).
named_window() {
  local w
  for w in $(xdo search --onlyvisible --pid "$pid" 2>/dev/null); do
    [[ "$(xdo getwindowname "$w" 2>/dev/null)" == "$1"* ]] && { window=$w; return 0; }
  done
  return 1
}
# game_window: whether the run ($pid) shows the game's window (its title
# begins "QVR1Recomp", the picker's does not); window names it. The title is
# read from each of the run's windows (xdotool's --name matches none of
# them, and with --pid it takes either condition, any window of the run).
game_window() {
  local w
  window=""
  for w in $(xdo search --onlyvisible --pid "$pid" 2>/dev/null); do
    case "$(xdo getwindowname "$w" 2>/dev/null)" in QVR1Recomp*) window=$w; return 0 ;; esac
  done
  return 1
}
