#!/usr/bin/env bash
# What the copies the program starts are given, by real (XTEST) input under
# an X server of its own (xvfb_server.sh). The program runs from a folder of its
# own beside a stand-in of the other edition's program, started in a start
# folder with relative QVR1_WREN_ROM, XDG_DATA_HOME and HOME and the user's
# own QVR1_WS_LIVE_SCROLL=0:
# - "Aquatic fixes (restart)" switched on in the settings window, then
#   Game > Change ROM...: the copy is this edition on the chosen cartridge
#   by its full name, waits for the first copy's lock (its window shows),
#   and is given the user's QVR1_WS_LIVE_SCROLL=0 and none of the switches
#   the first copy seeded for itself, so it seeds them from windows.ini;
# - switched off in that copy, then Change ROM again: the same;
# - Mods > Wren Wildwood Run in the last copy, which runs in the user
#   folder: the stand-in is given QVR1_WREN_ROM, XDG_DATA_HOME and HOME by
#   the full names the first copy meant;
# - the first run writes QVR1_INPUT_RECORD and QVR1_WRAM_HASH_LOG: no copy
#   is given them, standard error says so once, and after each Change ROM
#   and the switch both files hold what they held when the first run ended;
# - the first run has QVR1_INVARIANT_MONITOR=0 (off, no file) and dumps
#   WRAM (QVR1_WRAM_DUMP and QVR1_WRAM_DUMP_PATH): each copy is given the
#   monitor's 0 and neither of the dump's two, and standard error names
#   the two and not the monitor.
# With ROW "group", instead: each run is a job of its own, as from an
# interactive shell (a process group of its own, SIGINT at its default
# action), and SIGINT goes to that job's process group while the run ends,
# as a Ctrl+C pressed then would:
# - Mods > Wren Wildwood Run, SIGINT from the stand-in as it starts, to
#   the group of the run that started it (which is still ending): the run
#   ends with 0, and the stand-in lives on;
# - Game > Change ROM..., the burst from the moment the run has taken the
#   picker's Return on (the first line of its end, the frame statistics
#   QVR1_FPS_STATS has it write as it leaves its frame loop): the run ends
#   with 0, the copy comes up on the chosen cartridge and ends on a SIGTERM
#   sent to it.
# Invoked as app_copies_env_case.sh PROGRAM CARTRIDGE WORK [group]; prints
# "SKIPPED: ..." when Xvfb, xauth, xdpyinfo or xdotool is missing. The case works in a
# folder of its own made under WORK and removed at the end.
set -uo pipefail
[ "$#" -eq 3 ] || { [ "$#" -eq 4 ] && [ "$4" = group ]; } ||
  { echo "usage: app_copies_env_case.sh PROGRAM CARTRIDGE WORK [group]" >&2; exit 2; }
exe=$1 cart=$2 work=$3 row=${4:-}

# The window helpers: xvfb_rerun, xdo, wait_for, title, found_window,
# window_shown, click_game, picker_shown.
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun COPIES_ENV_INNER "$@"

dir=$(mktemp -d "$work/app_copies_env.XXXXXX") || exit 2
dir=$(realpath "$dir")
pid=""
finish() {
  [ -n "$pid" ] && { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  local p
  for p in $(pgrep -f "^$dir/bin/qvr1recomp "); do kill -9 "$p" 2>/dev/null; done
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 1' INT TERM

step=""
log="$dir/first.log"
fail() {
  echo "copies' environment ($step): $1" >&2
  [ -f "$log" ] && { echo "--- program log" >&2; cat "$log" >&2; }
  exit 1
}
keys() { local k; for k in "$@"; do xdo key "$k"; sleep 0.25; done; }
# at X Y: a click at X, Y in the program's window (the pointer moved
# elsewhere first, so the move is seen).
at() {
  xdo mousemove --window "$window" --sync 600 600 || fail "xdotool could not move the pointer"
  xdo mousemove --window "$window" --sync "$1" "$2" click 1 || fail "xdotool could not click at $1,$2"
  sleep 0.7
}

unset QVR1_ROM QVR1_SAVESTATE_INPUT QVR1_SAVESTATE_OUTPUT QVR1_GLASSVAULT_STATE QVR1_STARTUP_SCRIPT \
  KESTRUN_INPUT_PLAY QVR1_ASSIST_TEST_INPUT QVR1_MSU1_PACK QVR1_WREN QVR1_WREN_ROM QVR1_SMOKE_TEST_FRAMES \
  QVR1_SMOKE_TEST_HIDDEN QVR1_FRAMEGEN QVR1_ASPECT SDL_VIDEODRIVER QVR1_WS_PIXEL_BOUNDARIES QVR1_WS_LIVE_SCROLL \
  QVR1_WS_SCROLL_REBASE QVR1_WS_WALL_ADJACENCY QVR1_WS_WALL_SEAMS
export SDL_AUDIODRIVER=dummy QVR1_MSU1_DISABLE=1
export MESA_SHADER_CACHE_DISABLE=true MESA_GLSL_CACHE_DISABLE=true
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256

mkdir "$dir/bin" "$dir/start" "$dir/user" || exit 2
ln "$exe" "$dir/bin/qvr1recomp" 2>/dev/null || cp "$exe" "$dir/bin/qvr1recomp"
printf '#!/bin/sh\nprintf "rom=%%s\\nxdg=%%s\\nhome=%%s\\nfolder=%%s\\nlogs=%%s\\n" "$QVR1_WREN_ROM" "$XDG_DATA_HOME" "$HOME" "$(pwd)" "${QVR1_INPUT_RECORD-}${QVR1_WRAM_HASH_LOG-}" >"%s/sibling-env"\n' \
  "$dir" >"$dir/bin/qvr1_wren_desktop"
chmod 755 "$dir/bin/qvr1_wren_desktop"
cp "$cart" "$dir/start/one.sfc" && cp "$cart" "$dir/start/two.sfc" || exit 2
user="$dir/user" start="$dir/start"

# The settings window's Settings page: the "Aquatic fixes (restart)" box set
# to the given entry (its place in the list below the box), then closed;
# windows.ini then holds the value.
aquatic() {
  local entry_y=$1 value=$2
  click_game
  at 83 39     # Game > Pause / Settings
  at 363 75    # the Settings page
  at 464 386   # the Aquatic fixes box
  at 351 "$entry_y"
  wait_for 5 "windows.ini to hold aquatic_fixes=$value" grep -qx "aquatic_fixes=$value" "$user/windows.ini"
  at 280 464   # Close panel
}
# change_rom NAME: Game > Change ROM..., the name typed in the picker (it
# opens in the cartridge's folder); the run ends with 0 and the copy it
# started on that cartridge by its full name becomes the one watched.
change_rom() {
  local first=$pid i copy=""
  click_game
  at 79 79
  picker_shown
  xdo type --delay 30 "$1"
  sleep 0.3
  keys Return
  for ((i = 0; i < 100; i++)); do [ -e "/proc/$first" ] || break; sleep 0.1; done
  [ -e "/proc/$first" ] && fail "Change ROM did not end the running copy"
  # The first run is this script's child; the copies are not.
  if [ "$first" = "$child" ]; then
    local code=0
    wait "$first" || code=$?
    [ "$code" = 0 ] || fail "the running copy ended with $code after Change ROM"
  fi
  for ((i = 0; i < 100; i++)); do
    copy=$(pgrep -f "^$dir/bin/qvr1recomp $start/$1\$" | head -n 1)
    [ -n "$copy" ] && break
    sleep 0.1
  done
  [ -n "$copy" ] || fail "Change ROM started no copy of this edition on $start/$1"
  # The copy waits for the first copy's lock, then takes the folder over.
  [ "$(tr '\0' '\n' <"/proc/$copy/environ" | grep -x "QVR1_LOCK_HOLDER_PID=[0-9]*")" = "QVR1_LOCK_HOLDER_PID=$first" ] ||
    fail "the copy was not told to wait for $first"
  # The first run's logs, as it left them, are the copies' to keep.
  if [ "$first" = "$child" ]; then
    cp "$dir/rec.txt" "$dir/rec.first" && cp "$dir/hash.log" "$dir/hash.first" || fail "no logs of the first run"
    [ -s "$dir/rec.first" ] && [ -s "$dir/hash.first" ] || fail "the first run wrote no input record or WRAM hashes"
  fi
  tr '\0' '\n' <"/proc/$copy/environ" | grep -q '^QVR1_INPUT_RECORD=\|^QVR1_WRAM_HASH_LOG=' &&
    fail "the copy was given the first run's logs: $(tr '\0' '\n' <"/proc/$copy/environ" | grep '_RECORD=\|_HASH_LOG=')"
  copy_env_outputs "$copy"
  pid=$copy
  wait_for 20 "the copy's window" found_window
  xdo windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
  local switches
  switches=$(tr '\0' '\n' <"/proc/$copy/environ" | grep '^QVR1_WS_' | sort | tr '\n' ' ')
  [ "$switches" = "QVR1_WS_LIVE_SCROLL=0 " ] ||
    fail "the copy was given '$switches', not the user's QVR1_WS_LIVE_SCROLL=0 alone"
  logs_kept
}
# copy_env_outputs PID: the copy was given the monitor's 0, which opens no
# file, and neither of the WRAM dump's two variables.
copy_env_outputs() {
  local env
  env=$(tr '\0' '\n' <"/proc/$1/environ")
  grep -qx 'QVR1_INVARIANT_MONITOR=0' <<<"$env" || fail "the copy was not given QVR1_INVARIANT_MONITOR=0"
  grep -q '^QVR1_WRAM_DUMP=\|^QVR1_WRAM_DUMP_PATH=' <<<"$env" &&
    fail "the copy was given the first run's WRAM dump: $(grep '^QVR1_WRAM_DUMP' <<<"$env")"
  return 0
}
# logs_kept: the first run's input record and WRAM hashes hold what they
# held when it ended.
logs_kept() {
  cmp -s "$dir/rec.txt" "$dir/rec.first" ||
    fail "the input record holds $(wc -l <"$dir/rec.txt") lines, not the first run's $(wc -l <"$dir/rec.first")"
  cmp -s "$dir/hash.log" "$dir/hash.first" ||
    fail "the WRAM hash log holds $(wc -l <"$dir/hash.log") lines, not the first run's $(wc -l <"$dir/hash.first")"
}

# burst_int PID: SIGINT to the process group PID leads, every 3 ms, until
# PID has ended (15 s at most).
burst_int() {
  local i
  shots=0
  for ((i = 0; i < 5000; i++)); do
    [ -e "/proc/$1" ] || return 0
    kill -INT -- "-$1" 2>/dev/null && shots=$((shots + 1))
    sleep 0.003
  done
  fail "the run did not end within 15 s of the SIGINTs"
}
# job_run FOLDER LOG [NAME=VALUE...]: a run on one.sfc with the user folder
# FOLDER (and those variables), as a job of its own (pid, child), its
# window shown.
job_run() {
  mkdir -p "$1"
  log=$2
  cd "$start" || exit 2
  set -m
  env QVR1_USER_DIR="$1" "${@:3}" "$dir/bin/qvr1recomp" one.sfc >"$log" 2>&1 &
  pid=$! child=$!
  set +m
  cd "$dir" || exit 2
  window_shown
  sleep 1
}
if [ "$row" = group ]; then
  # The stand-in, as it starts, sends SIGINT to the process group of the
  # run that started it (the job's, in run-pgid) while that run lives, as a
  # Ctrl+C pressed at that moment would (it says "late" when the run was
# gone, "signalled" otherwise);
  # then it waits for "go" (10 s at most) and says it lived on.
  cat >"$dir/bin/qvr1_wren_desktop" <<STAND_IN
#!/bin/sh
job=\$(cat "$dir/run-pgid")
if [ "\$PPID" = "\$job" ]; then said=signalled; else said=late; fi
echo "\$said" >"$dir/stand-in-started.tmp" && mv "$dir/stand-in-started.tmp" "$dir/stand-in-started"
[ "\$said" = signalled ] && kill -INT "-\$job"
i=0
while [ ! -e "$dir/go" ] && [ \$i -lt 500 ]; do sleep 0.02; i=\$((i + 1)); done
echo alive >"$dir/stand-in-alive"
STAND_IN
  step="Mods > Wren Wildwood Run, SIGINT to the run's process group"
  job_run "$dir/user-switch" "$dir/switch.log"
  echo "$child" >"$dir/run-pgid"
  click_game
  keys Right Right w
  # The run's end (its last save and tear-down) comes first: 30 s at most.
  for ((i = 0; i < 300; i++)); do [ -e "$dir/stand-in-started" ] && break; sleep 0.1; done
  [ -e "$dir/stand-in-started" ] || fail "the switch started no stand-in within 30 s"
  [ "$(cat "$dir/stand-in-started")" = signalled ] ||
    fail "the run had ended before the stand-in it started could signal its group"
  code=0
  wait "$child" || code=$?
  pid=""
  [ "$code" = 0 ] || fail "the run ended with $code, expected 0"
  : >"$dir/go"
  for ((i = 0; i < 300; i++)); do [ -e "$dir/stand-in-alive" ] && break; sleep 0.1; done
  [ -e "$dir/stand-in-alive" ] || fail "the stand-in said nothing of living on within 30 s of being told to go on"

  step="Change ROM, SIGINT to the run's process group"
  job_run "$dir/user-change" "$dir/change.log" QVR1_FPS_STATS=1
  click_game
  at 79 79
  picker_shown
  xdo type --delay 30 two.sfc
  sleep 0.3
  xdo key Return
  # A SIGINT before the run took the Return would end it as one does while
  # it plays (with no copy): the burst waits for the first line of its end.
  wait_for 30 "the run to take the picker's Return (the frame statistics it writes as its end begins)" \
    grep -qF "[fps] frames=" "$log"
  burst_int "$child"
  change_shots=$shots
  code=0
  wait "$child" || code=$?
  pid=""
  [ "$code" = 0 ] || fail "the run ended with $code after Change ROM, expected 0"
  copy=$(pgrep -f "^$dir/bin/qvr1recomp $start/two.sfc\$" | head -n 1)
  [ -n "$copy" ] || fail "no copy on $start/two.sfc was running once the run had ended with 0 ($change_shots SIGINTs to its process group)"
  pid=$copy
  wait_for 20 "the copy's window" found_window
  kill -TERM "$copy"
  for ((i = 0; i < 100; i++)); do [ -e "/proc/$copy" ] || break; sleep 0.1; done
  [ -e "/proc/$copy" ] && fail "the copy did not end on SIGTERM"
  pid=""
  echo "copies' environment: SIGINT to the run's process group while it ended: the stand-in the switch" \
    "started lived on, and so did the copy Change ROM started ($change_shots SIGINTs, one every 3 ms)," \
    "until a SIGTERM of its own"
  exit 0
fi

step="first start"
cd "$start" || exit 2
env QVR1_USER_DIR="$user" QVR1_WS_LIVE_SCROLL=0 QVR1_WREN_ROM=wren.sfc XDG_DATA_HOME=xdg HOME=hm \
  QVR1_INPUT_RECORD="$dir/rec.txt" QVR1_WRAM_HASH_LOG="$dir/hash.log" \
  QVR1_INVARIANT_MONITOR=0 QVR1_WRAM_DUMP=1-2 QVR1_WRAM_DUMP_PATH="$dir/dump.bin" \
  "$dir/bin/qvr1recomp" one.sfc >"$log" 2>&1 &
pid=$! child=$!
cd "$dir" || exit 2
window_shown
sleep 1

step="fixes on, Change ROM"
aquatic 434 1
change_rom two.sfc
step="fixes off, Change ROM"
aquatic 414 0
change_rom one.sfc

step="Mods > Wren Wildwood Run"
click_game
keys Right Right w
for ((i = 0; i < 100; i++)); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
[ -e "/proc/$pid" ] && fail "the switch did not end the running copy"
pid=""
for ((i = 0; i < 50; i++)); do [ -s "$dir/sibling-env" ] && break; sleep 0.1; done
expect="rom=$start/wren.sfc
xdg=$start/xdg
home=$start/hm
folder=$user
logs="
[ "$(cat "$dir/sibling-env" 2>/dev/null)" = "$expect" ] ||
  fail "the other edition was given
$(cat "$dir/sibling-env" 2>/dev/null)
instead of
$expect"
logs_kept
said=$(grep -cFx "[mod] QVR1_INPUT_RECORD ($dir/rec.txt), QVR1_WRAM_DUMP (1-2), QVR1_WRAM_DUMP_PATH ($dir/dump.bin), QVR1_WRAM_HASH_LOG ($dir/hash.log) left to this run: the next copy writes none" "$log")
[ "$said" = 1 ] || fail "standard error said $said times that the first run's logs were left to it, not once"
echo "copies' environment: Change ROM's copies (fixes on, then off) got the user's QVR1_WS_LIVE_SCROLL=0 alone" \
  "and waited for the lock; the other edition got QVR1_WREN_ROM, XDG_DATA_HOME and HOME by their full names;" \
  "the first run's input record ($(wc -l <"$dir/rec.first") lines) and WRAM hashes ($(wc -l <"$dir/hash.first")" \
  "lines) were given to no copy and kept"
