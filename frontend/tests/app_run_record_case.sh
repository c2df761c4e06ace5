#!/usr/bin/env bash
# The run's own settings as a user meets them, by real (XTEST) input under
# an X server of its own (xvfb_server.sh). One run of the program per row,
# each on a user folder of its own:
# - controls_colors: windows.ini screen=0 with QVR1_SCREEN=crt, View >
#   Phosphor colors > Raw, then in Game > Controls and Assist... the
#   Graphics page's Upscaler > Bilinear: windows.ini keeps screen=0 (the
#   window showed the run's Raw, not the variable's CRT) and holds
#   upscaler=1; controls_plain: the same clicks without the variable store
#   the same;
# - controls_wide, controls_narrow: windows.ini aspect=0 edge=3 with
#   QVR1_ASPECT=16:9 QVR1_WIDESCREEN_EDGE=bars (and aspect=2 with
#   QVR1_ASPECT=4:3), Audio > Muted on the Settings page of Controls and
#   Assist: the window keeps its width, no aspect or level-edge change is
#   said, and windows.ini keeps aspect and edge and holds audio_enabled=0;
# - controls_crt: QVR1_CRT_PRESET=soft over the stored first preset, View >
#   Graphics Settings... > CRT > Phosphor mask > Slot mask, then Audio >
#   Muted in Controls and Assist: windows.ini keeps crt.mask=3 (Slot mask)
#   and crt.preset=3 (Custom);
# - window_start_value: windows.ini upscaler=0 with QVR1_UPSCALER=bilinear,
#   View > Graphics Settings... > Upscaler > Bilinear (the entry shown),
#   Close panel: windows.ini holds upscaler=1; window_other_first: Sharp
#   Bilinear first, then Bilinear, stores the same;
# - assist_held: windows.ini assist_enabled0=0 with QVR1_ASSIST_TEST_INPUT
#   set, Controls and Assist > Input source (Player 1) > Keyboard: windows.ini
#   holds source0=1 and keeps assist_enabled0=0; assist_plain: the same
#   without the variable;
# - controls_resume: F7, then Resume Game in Controls and Assist... resumes
#   the game; F7 again, Close panel there leaves it paused;
# - aspect_chosen: windows.ini aspect=1 with QVR1_ASPECT=16:9, View > Aspect
#   ratio > 16:9 (ticked) stores aspect=2, 16:10 then aspect=1;
# - edge_once: windows.ini volume=77 under a file-size limit that the edge
#   row alone would fit and the whole record does not: View > Level edge >
#   Black bars is said kept for this run once, Quit says it lost once, and
#   windows.ini is as it was (not edge=1 behind words that say lost);
# - music_disable: with QVR1_MSU1_PACK set, Music > Disable replacement
#   music says that the next start plays that pack;
# - hangup_saved: a change refused (a folder in place of windows.ini), the
#   file given back, then SIGHUP: exit 0, and the end says windows.ini holds
#   the change, which it does;
# - hangup_window, hangup_box, hangup_picker: SIGHUP with the settings
#   window (Escape), the question box of Music > Choose... or the picker of
#   Game > Change ROM... open ends the run with 0;
# - hangup_nohup: a run started under nohup goes on after SIGHUP;
# - burst_1, burst_2, burst_3: a change refused (a folder in place of
#   windows.ini), the file given back, then SIGTERM and, until the process
#   is gone, SIGTERM, SIGINT and SIGHUP in turn every 3 ms: the run ends
#   with 0, says that windows.ini holds the change, which it does, and
#   leaves no temporary file;
# - change_rom_TERM, change_rom_INT, change_rom_HUP: Game > Change ROM...,
#   the other cartridge's path and Return, then SIGTERM every 3 ms until
#   the run is gone: it ends with 0 and the copy it starts comes up on that
#   cartridge; that copy ends on one SIGTERM, SIGINT or SIGHUP sent to it,
#   with 0.
# Invoked as app_run_record_case.sh PROGRAM CARTRIDGE WORK [ROW...] (all
# rows without ROW); prints "SKIPPED: ..." when Xvfb, xauth, xdpyinfo or
# xdotool is missing. The case works in a folder of its own made under WORK
# and removed at the end.
set -uo pipefail
[ "$#" -ge 3 ] || { echo "usage: app_run_record_case.sh PROGRAM CARTRIDGE WORK [ROW...]" >&2; exit 2; }
exe=$1 cart=$2 work=$3
shift 3
rows_asked=("$@")

# The window helpers: xvfb_rerun, xdo, wait_for, title, title_has,
# title_names, found_window, click_game, wait_exit, menu_quit, count_in_log,
# log_count, keys, click_at, settings_case_environment, user_run,
# case_folder (dir, pid, case_cleanup).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun RUN_RECORD_INNER "$exe" "$cart" "$work" "${rows_asked[@]}"

case_folder "$work" app_run_record "run record"

row="" log="" user=""
fail() {
  echo "run record ($row): $1" >&2
  [ -f "$log" ] && { echo "--- program log" >&2; grep -v '^listing check\|^mend \|^host call\|^call by index' "$log" >&2; }
  [ -n "$user" ] && [ -f "$user/windows.ini" ] && { echo "--- windows.ini" >&2; cat "$user/windows.ini" >&2; }
  exit 1
}
width() { xdo getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
ini_has() { grep -qx -- "$1" "$user/windows.ini"; }
ini_holds() { local want; for want in "$@"; do ini_has "$want" || fail "windows.ini does not hold $want"; done; }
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

# new_user ROW TEXT: the row's user folder, its windows.ini holding TEXT.
new_user() {
  row=$1
  user="$dir/user-$1"
  mkdir -p "$user"
  printf "$2" >"$user/windows.ini"
}
# start [PREFIX...] --: a run on the row's user folder (user_run).
start() { user_run "$@"; }
hangup() {
  kill -HUP "$pid"
  wait_exit "SIGHUP $1"
  [ "$code" = 0 ] || fail "exit code $code after SIGHUP $1, expected 0"
}
controls_and_assist() { click_game; keys Down Down Return; sleep 0.5; }
graphics_settings() { click_game; keys Right g; sleep 0.5; }
# The settings window's places, in window coordinates: its tabs, the value
# list of row N of a page (value_list N), entry K of that list open
# (list_entry N K), and Close panel below the page's rows.
tab_graphics=(177 75) tab_crt=(270 75) tab_settings=(363 75)
close_graphics=(280 396) close_crt=(280 435) close_settings=(280 464) close_controls=(279 627)
resume_controls=(102 627)
# The Controls page's Input source (Player 1) list and its entry K open.
source_list=(302 116)
source_entry() { echo 250 $((116 + 27 + 20 * $1)); }
value_list() { echo 462 $((116 + 39 * $1)); }
list_entry() { echo 306 $((116 + 39 * $1 + 27 + 20 * $2)); }
# choose PAGE_TAB ROW ENTRY: the entry (from 0) of a row's list on a page.
choose() {
  local tab=$1 n=$2 k=$3
  click_at $tab
  click_at $(value_list "$n")
  click_at $(list_entry "$n" "$k")
}
report=""

# Controls and Assist shows and applies the run's own record.
for variant in controls_colors controls_plain; do
  wanted "$variant" || continue
  new_user "$variant" '[GraphicsV1]\nscreen=0\nupscaler=0\n'
  if [ "$variant" = controls_colors ]; then start env QVR1_SCREEN=crt --; else start --; fi
  click_game
  keys Right c Return
  wait_for 5 "windows.ini to hold the whole record" ini_has volume=100
  controls_and_assist
  # Graphics page: Display (0), Upscaler (1): Bilinear is the second entry.
  choose "${tab_graphics[*]}" 1 1
  wait_for 5 "windows.ini to hold the upscaler" ini_has upscaler=1
  click_at "${close_graphics[@]}"
  menu_quit
  ini_holds screen=0 upscaler=1
  report+=" $variant"
done

# The aspect and level edge given for this start stay the run's through a
# change in Controls and Assist.
for variant in "controls_wide aspect=0 QVR1_ASPECT=16:9 QVR1_WIDESCREEN_EDGE=bars" \
               "controls_narrow aspect=2 QVR1_ASPECT=4:3"; do
  read -r -a words <<<"$variant"
  wanted "${words[0]}" || continue
  new_user "${words[0]}" "[GraphicsV1]\n${words[1]}\nedge=3\n"
  start env "${words[@]:2}" --
  before=$(width)
  controls_and_assist
  # Settings page: Audio is row 4, Muted its first entry.
  choose "${tab_settings[*]}" 4 0
  wait_for 5 "windows.ini to hold the muted audio" ini_has audio_enabled=0
  click_at "${close_settings[@]}"
  sleep 0.5
  [ "$(width)" = "$before" ] || fail "the window went from $before to $(width) px wide"
  log_count "aspect changed" = 0 || fail "the aspect was changed"
  title_lacks "level edge" || fail "the level edge was changed: $(title)"
  menu_quit
  ini_holds "${words[1]}" edge=3 audio_enabled=0
  report+=" ${words[0]}"
done

if wanted controls_crt; then
  new_user controls_crt '[GraphicsV1]\ncrt.preset=0\n'
  start env QVR1_CRT_PRESET=soft --
  graphics_settings
  # CRT page: Phosphor mask is row 3, Slot mask its last entry.
  choose "${tab_crt[*]}" 3 3
  wait_for 5 "windows.ini to hold the slot mask" ini_has crt.mask=3
  click_at "${close_crt[@]}"
  controls_and_assist
  choose "${tab_settings[*]}" 4 0
  wait_for 5 "windows.ini to hold the muted audio" ini_has audio_enabled=0
  click_at "${close_settings[@]}"
  menu_quit
  ini_holds crt.mask=3 crt.preset=3 audio_enabled=0
  report+=" controls_crt"
fi

# A list's entry of the upscaler the start was given, chosen in the
# settings window, is stored: at once, or after another entry.
for variant in "window_start_value 1" "window_other_first 3 1"; do
  read -r -a words <<<"$variant"
  wanted "${words[0]}" || continue
  new_user "${words[0]}" '[GraphicsV1]\nupscaler=0\n'
  start env QVR1_UPSCALER=bilinear --
  graphics_settings
  # Graphics page: Upscaler is row 1 (Nearest, Bilinear, Reconstruct, Sharp Bilinear).
  for entry in "${words[@]:1}"; do choose "${tab_graphics[*]}" 1 "$entry"; done
  wait_for 5 "windows.ini to hold upscaler=1" ini_has upscaler=1
  click_at "${close_graphics[@]}"
  menu_quit
  ini_holds upscaler=1
  report+=" ${words[0]}"
done

# The assists QVR1_ASSIST_TEST_INPUT switches on stay out of windows.ini
# through a change on the Controls page.
for variant in assist_held assist_plain; do
  wanted "$variant" || continue
  new_user "$variant" '[ControlsV1]\nsource0=3\nassist_enabled0=0\n'
  if [ "$variant" = assist_held ]; then
    printf '0*100000\n' >"$dir/assist.txt"
    start env QVR1_ASSIST_TEST_INPUT="$dir/assist.txt" --
  else
    start --
  fi
  controls_and_assist
  click_at "${source_list[@]}"
  click_at $(source_entry 1)
  wait_for 5 "windows.ini to hold the keyboard as player 1's source" ini_has source0=1
  click_at "${close_controls[@]}"
  menu_quit
  ini_holds source0=1 assist_enabled0=0
  report+=" $variant"
done

# Resume Game in Controls and Assist... resumes a paused game; Close panel
# leaves the pause as it was.
if wanted controls_resume; then
  new_user controls_resume '[Host]\nHaptics=1\n'
  start --
  keys F7
  wait_for 5 "F7 to pause the game" title_has "(paused)"
  controls_and_assist
  click_at "${resume_controls[@]}"
  wait_for 5 "Resume Game to resume the game" title_lacks "(paused)"
  keys F7
  wait_for 5 "F7 to pause the game again" title_has "(paused)"
  controls_and_assist
  click_at "${close_controls[@]}"
  sleep 1
  title_has "(paused)" || fail "Close panel resumed the game: $(title)"
  menu_quit
  report+=" controls_resume"
fi

# Choosing the aspect the start was given stores it.
if wanted aspect_chosen; then
  new_user aspect_chosen '[GraphicsV1]\naspect=1\n'
  start env QVR1_ASPECT=16:9 --
  click_game
  keys Right a a Right Down Down Return
  wait_for 5 "windows.ini to hold aspect=2" ini_has aspect=2
  log_count "aspect changed" = 0 || fail "the aspect it had was said changed"
  click_game
  keys Right a a Right Down Return
  wait_for 5 "the title to say 'aspect changed to 16:10'" title_has "aspect changed to 16:10"
  wait_for 5 "windows.ini to hold aspect=1" ini_has aspect=1
  menu_quit
  report+=" aspect_chosen"
fi

# The level edge is written once: the file holds it or nothing of it.
if wanted edge_once; then
  new_user edge_once '[GraphicsV1]\nvolume=77\n'
  start prlimit --fsize=200 --
  click_game
  keys Right e Down Return
  kept_tail="/windows.ini: File too large; kept for this run"
  wait_for 5 "the title to say 'settings not saved: cannot write $user$kept_tail' (its folder whole or cut)" \
    title_names "settings not saved: cannot write " "$user" "$kept_tail"
  sleep 0.5
  log_count "settings not saved" = 1 || fail "$(count_in_log "settings not saved") refusals, not one"
  menu_quit
  log_count "the changes kept for this run are lost" = 1 || fail "Quit did not say once that it is lost"
  [ "$(cat "$user/windows.ini")" = "$(printf '[GraphicsV1]\nvolume=77')" ] ||
    fail "windows.ini changed though the change was said lost"
  report+=" edge_once"
fi

if wanted music_disable; then
  new_user music_disable '[Paths]\nMSU1=/music/chosen\n'
  start env -u QVR1_MSU1_DISABLE QVR1_MSU1_PACK="$dir/named-pack" --
  click_game
  keys Right Right Right d
  wait_for 5 "the title to name the pack of QVR1_MSU1_PACK (whole or cut)" title_names \
    "replacement music disabled after restart; while QVR1_MSU1_PACK is set, the next start plays its pack instead: " \
    "$dir/named-pack" ""
  grep -q '^MSU1=' "$user/windows.ini" && fail "windows.ini still holds the chosen pack"
  menu_quit
  report+=" music_disable"
fi

# SIGHUP: the end of the run as Quit's.
if wanted hangup_saved; then
  new_user hangup_saved '[Host]\nHaptics=1\n'
  mv "$user/windows.ini" "$user/windows.ini.aside"
  mkdir "$user/windows.ini"
  start --
  click_game
  keys Right e Down Return
  wait_for 5 "the level edge's refusal" log_count "kept for this run" = 1
  rmdir "$user/windows.ini"
  mv "$user/windows.ini.aside" "$user/windows.ini"
  hangup "after a refused change"
  log_count "settings saved: $user/windows.ini holds the changes kept for this run" = 1 ||
    fail "the end did not say that windows.ini holds the change"
  ini_holds edge=1 Haptics=1
  report+=" hangup_saved"
fi
for variant in hangup_window hangup_box hangup_picker; do
  wanted "$variant" || continue
  new_user "$variant" '[Host]\nHaptics=1\n'
  start --
  case $variant in
  hangup_window) keys Escape ;;
  hangup_box) click_game; keys Right Right Right m ;;
  hangup_picker) click_game; keys Down Down Down Return ;;
  esac
  sleep 1
  [ -e "/proc/$pid" ] || fail "the program ended before SIGHUP"
  hangup "with it open"
  report+=" $variant"
done
if wanted hangup_nohup; then
  new_user hangup_nohup '[Host]\nHaptics=1\n'
  start nohup --
  kill -HUP "$pid"
  sleep 2
  [ -e "/proc/$pid" ] || fail "a run under nohup ended on SIGHUP"
  menu_quit
  report+=" hangup_nohup"
fi

reaper="$(cd "$(dirname "$0")" && pwd)/support/reap_all.py"
exe_full=$(realpath "$exe")
# The copies Change ROM leaves go with the case.
case_cleanup() {
  local p
  for p in $(pgrep -f "^$exe_full "); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "QVR1_USER_DIR=$dir/.*" && kill -9 "$p" 2>/dev/null
  done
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

# Signals while the run is already ending: a burst from the first SIGTERM
# until the run is gone.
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
  cp "$cart" "$dir/two.sfc" || fail "no copy of the cartridge for Change ROM"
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

echo "run record: each row kept the run's own values, stored what was chosen, said what was done:$report"
