#!/usr/bin/env bash
# Keys on a window of its own (a picker or a box shown before the game
# window), by real (XTEST) input under an X server of its own
# (xvfb_server.sh), with no window manager or with openbox (which takes
# Alt+F4 itself and closes the window it is pressed in). One press of Alt+F4
# closes one window, as its Cancel or OK does (the first four cases), and
# keys of one burst act in order (the last):
#   picker    the start-up picker (no cartridge given or remembered): the
#             run ends with 0 and shows no box.
#   rejected  the start-up picker given a 3-byte file: Alt+F4 on its
#             "Unsupported ROM" box shows the picker again, which stays;
#             Escape there ends the run with 0.
#   notice    a user folder that cannot be used (a file in its place): Alt+F4
#             on its box at start opens the game window, which stays;
#             Alt+F4 there ends the run with 0.
#   failed    a 3-byte cartridge given: Alt+F4 on its "Unsupported QVR1 ROM"
#             box ends the run with 2, as its OK does.
#   burst     keys sent at no delay (xdotool key --delay 0) act in the
#             control that has the keys as each comes, with the modifiers
#             of its own: in the start-up picker, in a folder holding ab,
#             abx, a0.sfc, b0.sfc and cc.sfc, a b Tab x and Return open ab
#             (x chose nothing in the list) and a b Tab c and Return
#             cc.sfc; after zzz typed in the name field, Ctrl+A, and
#             Shift+Home, and Home Shift+End, then q and Return open q (not
#             zzzq or qzzz); 3 times each. The file Return opens is read
#             from the program's refusal of it (its size: each file has a
#             size of its own), its box closed by Escape.
#   stopped   (no window manager) the "Unsupported QVR1 ROM" box of a
#             3-byte cartridge closed by Return or Escape with the X server
#             stopped (SIGSTOP) for 50 ms right after the key, so that what
#             the program sends the server as the box's window closes waits
#             and reaches it together: 20 runs, each ending with 2, as the
#             box's OK does, and none on an X error.
# Invoked as app_own_window_keys_case.sh PROGRAM CARTRIDGE WORK CASE [wm];
# prints "SKIPPED: ..." when a program the X server, the keys or the window
# manager need is missing. The case works in a folder of its own made under
# WORK and removed at the end.
set -uo pipefail
case "$#:${4:-}:${5:-}" in
  4:picker: | 4:rejected: | 4:notice: | 4:failed: | 4:burst: | 4:stopped: | 5:picker:wm | 5:rejected:wm | \
    5:notice:wm | 5:failed:wm | 5:burst:wm) ;;
  *) echo "usage: app_own_window_keys_case.sh PROGRAM CARTRIDGE WORK picker|rejected|notice|failed|burst [wm]" >&2
     echo "       app_own_window_keys_case.sh PROGRAM CARTRIDGE WORK stopped" >&2
     exit 2 ;;
esac
exe=$1 cart=$2 work=$3 mode=$4 wm=${5:-}
# By their full names: the runs start in a folder of the case's own.
[[ "$exe" == /* ]] || exe="$PWD/$exe"
[[ "$cart" == /* ]] || cart="$PWD/$cart"

# The window helpers: xvfb_rerun, xdo, wait_for, named_window, wait_exit, openbox_start,
# case_environment, case_folder (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun OWN_WINDOW_KEYS_INNER "$@"
if [ -n "$wm" ]; then
  for tool in openbox xprop; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool not installed"; exit 0; }
  done
fi

label="own window keys ($mode${wm:+, openbox})"
case_folder "$work" app_own_window_keys "$label"
manager="" server=""
case_cleanup() {
  [ -n "$server" ] && kill -CONT "$server" 2>/dev/null
  [ -n "$manager" ] && { kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null; }
}
if [ "$mode" = stopped ]; then
  # The X server: the Xvfb child of xvfb_server.sh, this script's parent.
  for child in $(cat /proc/$PPID/task/*/children 2>/dev/null); do
    [ "$(cat "/proc/$child/comm" 2>/dev/null)" = Xvfb ] && server=$child
  done
  [ -n "$server" ] || fail "no Xvfb found among the children of xvfb_server.sh (process $PPID)"
fi
case_environment
export QVR1_USER_DIR="$dir/user"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
mkdir "$dir/start"
if [ "$mode" = burst ]; then
  # Each name of a size of its own (2 bytes and up, in this order), so the
  # refusal of the file Return opened names it; zzzq and qzzz are what a
  # chord that lost its modifier leaves in the field.
  burst_names=(ab abx a0.sfc b0.sfc cc.sfc q zzzq qzzz)
  for ((i = 0; i < ${#burst_names[@]}; i++)); do head -c $((i + 2)) /dev/zero >"$dir/start/${burst_names[i]}"; done
else
  head -c 3 /dev/zero >"$dir/start/bad.sfc"
fi

# openbox with its own settings (Alt+F4 closes the window it is pressed in).
[ -n "$wm" ] && openbox_start

# own_window TITLE: waits for a window of the run whose name begins with
# TITLE (named_window) and gives it the keys.
own_window() {
  wait_for 20 "the window \"$1\"" named_window "$1"
  xdo windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.8
}
# stays SECONDS WHAT COMMAND...: the run goes on and COMMAND holds for
# SECONDS.
stays() {
  local limit=$(($1 * 10)) what=$2 i
  shift 2
  for ((i = 0; i < limit; i++)); do
    [ -e "/proc/$pid" ] || fail "the run ended: $what did not stay"
    "$@" || fail "$what did not stay"
    sleep 0.1
  done
}
picker_title="Choose your QVR1 USA v1.0 ROM"

cd "$dir/start" || exit 2
case "$mode" in
  picker | rejected | burst) "$exe" >"$log" 2>&1 & ;;
  notice)
    : >"$dir/user"   # a file where the user folder should be
    "$exe" "$cart" >"$log" 2>&1 &
    ;;
  failed) "$exe" "$dir/start/bad.sfc" >"$log" 2>&1 & ;;
esac
# The stopped case starts a run of its own each time, below.
[ "$mode" = stopped ] || pid=$!

case "$mode" in
picker)
  own_window "$picker_title"
  xdo key alt+F4
  wait_exit "Alt+F4 on the start-up picker"
  [ "$code" = 0 ] || fail "exit code $code after Alt+F4 on the start-up picker, expected 0"
  grep -qE "^(Unsupported|QVR1Recomp)" "$log" && fail "a box was shown after Alt+F4 on the start-up picker: $(grep -E "^(Unsupported|QVR1Recomp)" "$log" | head -n 1)"
  echo "$label: Alt+F4 on the start-up picker ended the run with 0 and no box"
  ;;
rejected)
  own_window "$picker_title"
  xdo type --delay 20 bad.sfc
  xdo key Return
  own_window "Unsupported ROM"
  xdo key alt+F4
  wait_for 10 "the start-up picker again after Alt+F4 on its box" named_window "$picker_title"
  sleep 0.3
  found_box() { named_window "Unsupported ROM"; }
  found_box && fail "Alt+F4 left the \"Unsupported ROM\" box open"
  stays 2 "the start-up picker shown again after Alt+F4 on the box" named_window "$picker_title"
  xdo windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
  xdo key Escape
  wait_exit "Escape on the start-up picker"
  [ "$code" = 0 ] || fail "exit code $code after Escape on the start-up picker, expected 0"
  echo "$label: Alt+F4 on the start-up picker's \"Unsupported ROM\" box closed the box alone: the picker stayed, and Escape ended the run with 0"
  ;;
notice)
  wait_for 20 "the start-up box" grep -qF "QVR1Recomp: " "$log"
  own_window "QVR1Recomp"
  box=$window
  # The game window: one whose title begins as the box's, but another.
  other_window() { named_window QVR1Recomp && [ "$window" != "$box" ]; }
  xdo key alt+F4
  wait_for 20 "the game window after Alt+F4 on the start-up box" other_window
  stays 2 "the game window after Alt+F4 on the start-up box" other_window
  xdo windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
  xdo key alt+F4
  wait_exit "Alt+F4 on the game window"
  [ "$code" = 0 ] || fail "exit code $code after Alt+F4 on the game window, expected 0"
  echo "$label: Alt+F4 on the start-up box closed it alone: the game window opened and stayed, and Alt+F4 there ended the run with 0"
  ;;
burst)
  # opens NAME WHAT: the file Return opened, refused on standard error with
  # its size, is NAME (WHAT: the keys that led to it); its box is closed by
  # Escape and the picker, shown again, gets the keys.
  refusal() { grep -F "Unsupported ROM: unsupported ROM (size=" "$log" | sed -n "${1}p"; }
  refused=0
  opens() {
    wait_for 10 "the refusal of the file $2 opened (no file of the folder was opened)" \
      log_count "Unsupported ROM: unsupported ROM (size=" -gt "$refused"
    refused=$((refused + 1))
    local size
    size=$(refusal "$refused" | sed -E 's/.*\(size=([0-9]+).*/\1/')
    [ "${burst_names[size - 2]:-}" = "$1" ] ||
      fail "$2 opened a file of $size bytes (${burst_names[size - 2]:-no file of the folder}), not $1 (try $try)"
    own_window "Unsupported ROM"
    xdo key Escape
    wait_for 10 "the start-up picker again after Escape on its box" named_window "$picker_title"
    own_window "$picker_title"
  }
  # emptied: the name field under the keys and empty, by keys typed as a
  # person types them.
  emptied() { xdo key --delay 60 ctrl+a BackSpace; sleep 0.3; }
  own_window "$picker_title"
  for ((try = 1; try <= 3; try++)); do
    emptied
    xdo key --delay 0 a b Tab x
    sleep 0.3
    xdo key Return
    opens ab "a b Tab x (at no delay) and Return"
    emptied
    xdo key --delay 0 a b Tab c
    sleep 0.3
    xdo key Return
    opens cc.sfc "a b Tab c (at no delay) and Return"
    for chord in ctrl+a shift+Home "Home shift+End"; do
      emptied
      xdo type --delay 40 zzz
      sleep 0.3
      # shellcheck disable=SC2086
      xdo key --delay 0 $chord
      sleep 0.3
      xdo key q
      sleep 0.3
      xdo key Return
      opens q "zzz, $chord (at no delay), q and Return"
    done
  done
  xdo key Escape
  wait_exit "Escape on the start-up picker"
  [ "$code" = 0 ] || fail "exit code $code after Escape on the start-up picker, expected 0"
  echo "$label: in the start-up picker a b Tab x at no delay opened ab and a b Tab c cc.sfc, and zzz with Ctrl+A, Shift+Home or Home Shift+End at no delay, then q, opened q, 3 of 3 times each"
  ;;
stopped)
  for ((run = 1; run <= 20; run++)); do
    key=Return
    ((run % 2)) || key=Escape
    "$exe" "$dir/start/bad.sfc" >"$log" 2>&1 &
    pid=$!
    # The box: its window shown and given the keys, which it takes from
    # then on.
    wait_for 20 "the \"Unsupported QVR1 ROM\" box (run $run)" named_window "Unsupported QVR1 ROM"
    xdo windowfocus --sync "$window" 2>/dev/null || fail "the box's window did not get the keys (run $run)"
    xdo key "$key"
    kill -STOP "$server"
    # The server goes on in a session of its own 50 ms later, whatever
    # becomes of this script meanwhile (ctest's timeout).
    setsid -w sh -c 'sleep 0.05; kill -CONT "$1"' _ "$server" &
    wait $!
    wait_exit "$key on the \"Unsupported QVR1 ROM\" box (run $run, the X server stopped for 50 ms after it)"
    grep -q "^X Error" "$log" && fail "run $run ended on an X error after $key on the box (exit code $code)"
    [ "$code" = 2 ] || fail "exit code $code after $key on the \"Unsupported QVR1 ROM\" box (run $run), expected 2"
  done
  echo "$label: Return or Escape on the \"Unsupported QVR1 ROM\" box with the X server stopped for 50 ms right after it ended each of 20 runs with 2 and no X error"
  ;;
failed)
  own_window "Unsupported QVR1 ROM"
  xdo key alt+F4
  wait_exit "Alt+F4 on the \"Unsupported QVR1 ROM\" box"
  [ "$code" = 2 ] || fail "exit code $code after Alt+F4 on the \"Unsupported QVR1 ROM\" box, expected 2"
  echo "$label: Alt+F4 on the \"Unsupported QVR1 ROM\" box ended the run with 2, as its OK does"
  ;;
esac
