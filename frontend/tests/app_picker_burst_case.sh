#!/usr/bin/env bash
# Keys that reach the start-up picker together, however many, act in their
# order, each in the control that has the keys as it comes: by real (XTEST)
# input under an X server of its own (xvfb_server.sh), with no window
# manager or with openbox. The program is stopped (SIGSTOP) while xdotool
# sends the keys at no delay and then resumed (SIGCONT), so the whole burst
# waits in its X connection and reaches one frame, as after a stall or on a
# loaded machine. In a folder of aa.sfc .. zz.sfc (each of a size of its
# own: aa.sfc 2 bytes up to zz.sfc 27), one run of the program a burst, 3
# times each:
#   19 letters (a to s), Tab, c and Return open cc.sfc: the letters go to
#   the name field, the Tab gives the list the keys, c chooses cc.sfc there;
#   Tab, 17 letters (a to q) and Return open qq.sfc: each letter chooses the
#   next name in the list that starts with it.
# The file Return opened is read from the program's refusal of it on
# standard error (its size), and the run is then ended.
# Invoked as app_picker_burst_case.sh PROGRAM CARTRIDGE WORK [wm]; prints
# "SKIPPED: ..." when a program the X server, the keys or the window
# manager need is missing. The case works in a folder of its own made under
# WORK and removed at the end.
set -uo pipefail
case "$#:${4:-}" in
  3: | 4:wm) ;;
  *) echo "usage: app_picker_burst_case.sh PROGRAM CARTRIDGE WORK [wm]" >&2; exit 2 ;;
esac
# (The cartridge, the second argument, is not needed: no run opens one.)
exe=$1 work=$3 wm=${4:-}
# By its full name: the runs start in a folder of the case's own.
[[ "$exe" == /* ]] || exe="$PWD/$exe"

# The window helpers: xvfb_rerun, xdo, wait_for, named_window, picker_shown, log_count,
# case_environment, openbox_check, openbox_start, openbox_stop,
# case_folder (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun PICKER_BURST_INNER "$@"
[ -n "$wm" ] && openbox_check

label="picker burst${wm:+ (openbox)}"
case_folder "$work" app_picker_burst "$label"
case_cleanup() { openbox_stop; }
case_environment
export QVR1_USER_DIR="$dir/user"
mkdir "$dir/start" || exit 2
letters=(a b c d e f g h i j k l m n o p q r s t u v w x y z)
for ((i = 0; i < ${#letters[@]}; i++)); do
  head -c $((i + 2)) /dev/zero >"$dir/start/${letters[i]}${letters[i]}.sfc" || exit 2
done

[ -n "$wm" ] && openbox_start
# The pointer at the screen's corner, away from the picker's window, whose
# list then lights no row under it.
xdo mousemove 2 2 || fail "xdotool could not move the pointer"

picker_title="Choose your QVR1 USA v1.0 ROM"
focused() { [ "$(xdo getwindowfocus 2>/dev/null)" = "$window" ]; }
# stopped: whether the run's process is stopped (its state in /proc).
stopped() { [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" = T ]; }
refusal_line="Unsupported ROM: unsupported ROM (size="
run_end() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""; }

# burst NAME WHAT KEY...: a run with no cartridge given or remembered,
# started in the folder of names; once its start-up picker is drawn and
# has the keys, the program is stopped, the KEYs sent at no delay, and the
# program resumed: Return opens NAME (WHAT: the keys, for a failure's
# words). The run is ended once it has refused the file.
burst() {
  local name=$1 what=$2 size opened
  shift 2
  rm -rf "$dir/user"
  mkdir "$dir/user" || exit 2
  : >"$log"
  (cd "$dir/start" && exec "$exe") >"$log" 2>&1 &
  pid=$!
  wait_for 30 "the start-up picker" named_window "$picker_title"
  xdo windowfocus --sync "$window" 2>/dev/null || true
  wait_for 20 "the start-up picker given the keys" focused
  picker_shown
  kill -STOP "$pid" || fail "the program could not be stopped"
  wait_for 10 "the program stopped" stopped
  # (xdotool's connection ends with a round trip: every key has then
  # reached the server and been sent on to the program's connection.)
  xdo key --delay 0 "$@" || { kill -CONT "$pid"; fail "xdotool could not send $what"; }
  kill -CONT "$pid" || fail "the program could not be resumed"
  wait_for 30 "the refusal of the file $what opened (no file of the folder was opened)" \
    log_count "$refusal_line" -ge 1
  size=$(grep -F "$refusal_line" "$log" | head -n 1 | sed -E 's/.*\(size=([0-9]+).*/\1/')
  opened=""
  [[ "$size" =~ ^[0-9]+$ ]] && [ "$size" -ge 2 ] && [ "$size" -le 27 ] &&
    opened="${letters[size - 2]}${letters[size - 2]}.sfc"
  [ "$opened" = "$name" ] ||
    fail "$what opened a file of ${size:-no} bytes (${opened:-no file of the folder}), not $name (try $try)"
  run_end
}

for ((try = 1; try <= 3; try++)); do
  burst cc.sfc "19 letters, Tab, c and Return (at no delay, the program stopped)" \
    a b c d e f g h i j k l m n o p q r s Tab c Return
  burst qq.sfc "Tab, 17 letters and Return (at no delay, the program stopped)" \
    Tab a b c d e f g h i j k l m n o p q Return
done
echo "$label: in the start-up picker, keys sent at no delay while the program was stopped acted in their order: 19 letters, Tab, c and Return opened cc.sfc, and Tab, 17 letters and Return qq.sfc, 3 of 3 times each"
