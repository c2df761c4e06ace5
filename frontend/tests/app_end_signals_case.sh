#!/usr/bin/env bash
# Signals that come while a run is already ending change nothing of the
# end, by real (XTEST) input under an X server of its own (xvfb_server.sh).
# One run of the program per row, each on a user folder of its own:
# - burst_1, burst_2, burst_3: a change refused (a folder in place of
#   windows.ini), the file given back, then SIGTERM and, until the process
#   is gone, SIGTERM, SIGINT and SIGHUP in turn every 3 ms: the run ends with 0,
#   says that windows.ini holds the change, which it does, and leaves no
#   temporary file;
# - change_rom_TERM, change_rom_INT, change_rom_HUP: Game > Change ROM...,
#   the other cartridge's path and Return, then SIGTERM every 3 ms until
#   the run is gone: it ends with 0 and the copy it starts comes up on that cartridge; that
#   copy ends on one SIGTERM, SIGINT or SIGHUP sent to it, with 0.
# Invoked as app_end_signals_case.sh PROGRAM CARTRIDGE WORK [ROW...] (all
# rows without ROW); prints "SKIPPED: ..." when Xvfb, xauth, xdpyinfo or
# xdotool is missing. The case works in a folder of its own made under WORK
# and removed at the end.
set -uo pipefail
[ "$#" -ge 3 ] || { echo "usage: app_end_signals_case.sh PROGRAM CARTRIDGE WORK [ROW...]" >&2; exit 2; }
exe=$1 cart=$2 work=$3
shift 3
rows_asked=("$@")

# The window helpers: xvfb_rerun, xdo, wait_for, found_window, click_game,
# wait_exit, log_count, keys, settings_case_environment, user_run,
# case_folder (dir, pid).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun END_SIGNALS_INNER "$exe" "$cart" "$work" "${rows_asked[@]}"
[ -n "${END_SIGNALS_TRACE:-}" ] && set -x
reaper="$(cd "$(dirname "$0")" && pwd)/support/reap_all.py"

case_folder "$work" app_end_signals "end signals"
dir=$(realpath "$dir")
exe_full=$(realpath "$exe")
# The copies a row leaves go with the case.
case_cleanup() {
  local p
  for p in $(pgrep -f "^$exe_full "); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "QVR1_USER_DIR=$dir/.*" && kill -9 "$p" 2>/dev/null
  done
}

row="" log="" user=""
fail() {
  echo "end signals ($row): $1" >&2
  [ -f "$log" ] && { echo "--- program log" >&2; grep -v '^listing check\|^mend \|^host call\|^call by index' "$log" >&2; }
  [ -n "$user" ] && [ -f "$user/windows.ini" ] && { echo "--- windows.ini" >&2; cat "$user/windows.ini" >&2; }
  exit 1
}
ini_holds() { local want; for want in "$@"; do grep -qx -- "$want" "$user/windows.ini" || fail "windows.ini does not hold $want"; done; }
wanted() {
  [ "${#rows_asked[@]}" -eq 0 ] && return 0
  local r
  for r in "${rows_asked[@]}"; do [ "$r" = "$1" ] && return 0; done
  return 1
}

settings_case_environment
# The cartridge without battery RAM: no in-game save to fail beside.
cart="$(dirname "$cart")/tone_cart_no_ram.sfc"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
cp "$cart" "$dir/one.sfc" && cp "$cart" "$dir/two.sfc" || exit 2
cart="$dir/one.sfc"

new_user() {
  row=$1
  user="$dir/user-$1"
  mkdir -p "$user"
  printf "$2" >"$user/windows.ini"
}
# The runs are children of a subreaper (support/reap_all.py), which reads
# the exit status of every one of them, of the copies a run leaves behind
# too, and starts them with SIGINT's default action, as from a terminal.
# start_reaped: a run on the row's user folder ($user), its output in
# $dir/ROW.log (log); returns once its window is found and has the keys,
# with the run in pid and the subreaper in reaper_pid.
start_reaped() {
  local i
  : >"$dir/status-$row"
  log="$dir/$row.log"
  QVR1_USER_DIR="$user" python3 "$reaper" "$dir/status-$row" "$exe" "$cart" >"$log" 2>&1 &
  reaper_pid=$! pid=""
  for ((i = 0; i < 50; i++)); do
    pid=$(pgrep -P "$reaper_pid" -f "^$exe " | head -n 1)
    [ -n "$pid" ] && break
    sleep 0.1
  done
  [ -n "$pid" ] || fail "no program run under the subreaper"
  window_shown
  sleep 1
}
# reaped PID: the exit code the subreaper wrote for PID ("" while it runs).
reaped() { sed -n "s/^$1 \(-\?[0-9]*\)\$/\1/p" "$dir/status-$row" 2>/dev/null; }
wait_reaped() {
  local i
  for ((i = 0; i < 150; i++)); do [ -n "$(reaped "$1")" ] && return 0; sleep 0.1; done
  fail "$2 did not end within 15 s"
}
# burst PID SIGNAL...: the signals in turn, one every 3 ms, until the
# subreaper has seen PID end (15 s at most).
burst() {
  local target=$1 i s
  shift
  for ((i = 0; i < 1500; i++)); do
    [ -n "$(reaped "$target")" ] && return 0
    for s in "$@"; do kill "-$s" "$target" 2>/dev/null; sleep 0.003; done
  done
}
# reaper_done WHAT: the subreaper, with nothing left to wait for, ends.
reaper_done() {
  pid=$reaper_pid
  wait_exit "$1"
}
report=""

# A signal burst from the first SIGTERM until the run is gone.
for round in 1 2 3; do
  wanted "burst_$round" || continue
  new_user "burst_$round" '[Host]\nHaptics=1\n'
  mv "$user/windows.ini" "$user/windows.ini.aside"
  mkdir "$user/windows.ini"
  start_reaped
  program=$pid
  click_game
  keys Right e Down Return
  wait_for 5 "the level edge's refusal" log_count "kept for this run" = 1
  rmdir "$user/windows.ini"
  mv "$user/windows.ini.aside" "$user/windows.ini"
  kill -TERM "$program"
  burst "$program" TERM INT HUP
  wait_reaped "$program" "the run, on SIGTERM and the burst after it,"
  [ "$(reaped "$program")" = 0 ] ||
    fail "exit code $(reaped "$program") after a burst of signals at the end, expected 0 (negative: the signal)"
  reaper_done "the run's end"
  log_count "settings saved: $user/windows.ini holds the changes kept for this run" = 1 ||
    fail "the end did not say that windows.ini holds the change"
  ini_holds edge=1 Haptics=1
  left=$(find "$user" -name '.*.qvr1-*.tmp')
  [ -z "$left" ] || fail "temporary files left: $left"
  report+=" burst_$round"
done

for sig in TERM INT HUP; do
  wanted "change_rom_$sig" || continue
  new_user "change_rom_$sig" '[Host]\nHaptics=1\n'
  start_reaped
  first=$pid
  click_game
  keys Down Down Down Return
  sleep 0.5
  keys ctrl+a
  xdo type --delay 30 "$dir/two.sfc"
  sleep 0.3
  xdo key Return
  # From the Return on, until the run is gone: some come while the run
  # ends, after SDL quit, as the copy is started.
  burst "$first" TERM
  wait_reaped "$first" "the run Change ROM ended"
  [ "$(reaped "$first")" = 0 ] || fail "the run Change ROM ended exited with $(reaped "$first"), expected 0"
  copy=""
  for ((i = 0; i < 100; i++)); do
    copy=$(pgrep -P "$reaper_pid" -f "^$exe_full $dir/two.sfc\$" | head -n 1)
    [ -n "$copy" ] && break
    [ -n "$(sed -n '2p' "$dir/status-$row")" ] && break
    sleep 0.1
  done
  [ -n "$copy" ] || fail "Change ROM started no copy on $dir/two.sfc (the reaped: $(tr '\n' ' ' <"$dir/status-$row"))"
  pid=$copy
  wait_for 20 "the copy's window" found_window
  sleep 1
  kill "-$sig" "$copy"
  wait_reaped "$copy" "the copy, on SIG$sig,"
  [ "$(reaped "$copy")" = 0 ] || fail "the copy ended with $(reaped "$copy") on SIG$sig, expected 0"
  reaper_done "the copy's end"
  report+=" change_rom_$sig"
done

echo "end signals: each row ended as its end chose, kept its change and started its copy:$report"
