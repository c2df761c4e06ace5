#!/usr/bin/env bash
# Screenshots of the menus and the settings window of the running program
# under Xvfb, and checks of what a player sees there: the status line in the
# window title after a quick load and save (and gone a few seconds later), F10 turning smooth
# animation on and off, an error box in a window of its size ended by SIGTERM, a CRT preset reaching
# windows.ini, Game > Change ROM restarting the program, a start without a
# cartridge opening the picker (the chosen image runs and is remembered), and
# the picture below the menu bar at 1x and 3x, flat and CRT, with the
# settings window inside a 1x window, its tab buttons wrapped into rows that fit.
#
#   scripts/ui_screenshots.sh CARTRIDGE [OUT_DIR] [PROGRAM]
#
# CARTRIDGE is a test image (the front end's test cartridge,
# build/frontend/tone_cart.sfc, is admitted by its own digest unless
# QVR1_ALLOW_ROM_SHA256 is set); OUT_DIR defaults to build/ui_screenshots;
# PROGRAM to build/frontend/qvr1recomp. Everything the run writes is in
# OUT_DIR: the screenshots, the program's output of each start and a copy of
# windows.ini; the program's user folder lies in a scratch folder there,
# removed at the end with every program the run started. Each wait has a
# limit: a line says what was waited for, in which step, when it gives up.
# The last line counts the checks passed and failed; the exit code is 1 when
# one failed.
set -euo pipefail

case "${1:-}" in
  -h|--help)
    sed -n '2,/^set -euo/p' "$0" | sed -e '/^set -euo/d' -e 's/^# \{0,1\}//'
    exit 0 ;;
esac
cart="${1:?usage: $0 CARTRIDGE [OUT_DIR] [PROGRAM]}"
out="${2:-build/ui_screenshots}"
program="${3:-build/frontend/qvr1recomp}"
for tool in Xvfb xdotool import convert identify timeout; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)" >&2; exit 2; }
done
[ -x "$program" ] || { echo "missing $program: build the qvr1recomp target first" >&2; exit 2; }
[ -f "$cart" ] || { echo "missing cartridge $cart" >&2; exit 2; }
mkdir -p "$out"
started_ms="${EPOCHREALTIME/[.,]/}"; started_ms=$((started_ms / 1000))
# The program's user folder and ImageMagick's temporary files.
# The program enters its user folder, so the path is absolute.
scratch="$(mktemp -d "$out/scratch.XXXXXX")"
scratch="$(cd "$scratch" && pwd)"
user_dir="$scratch/user"
mkdir "$user_dir" "$scratch/magick"
export MAGICK_TEMPORARY_PATH="$scratch/magick"
# Every program this run starts carries this mark in its environment, so a
# copy it starts itself (Change ROM) is found, and ended, as well.
run_mark="$$.${started_ms}"

display_number=97
# A display is taken while its socket or its lock file exists (a lock left
# by a server that died keeps a new server off that display).
while [ -e "/tmp/.X11-unix/X${display_number}" ] || [ -e "/tmp/.X${display_number}-lock" ]; do
  display_number=$((display_number + 1))
done

step="start"
passed=0
failed=0
ok() { echo "ok   $*"; passed=$((passed + 1)); }
fail() { echo "FAIL $*" >&2; failed=$((failed + 1)); }

now_ms() { local t="${EPOCHREALTIME/[.,]/}"; REPLY=$((t / 1000)); }
# wait_until SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it
# succeeds, for at most SECONDS. Status 1, and a line naming what was waited
# for and the step, when the time is up or COMMAND returns 2 or more (what
# it waits for can no longer come: wait_stop says why).
wait_stop=""
wait_until() {
  local limit="$1" what="$2" rc deadline
  shift 2
  now_ms; deadline=$((REPLY + limit * 1000))
  while :; do
    rc=0; wait_stop=""
    "$@" || rc=$?
    [ "$rc" = 0 ] && return 0
    if [ "$rc" -ge 2 ]; then
      echo "gave up ($step) waiting for $what: ${wait_stop:-it can no longer come}" >&2
      return 1
    fi
    now_ms
    if [ "$REPLY" -ge "$deadline" ]; then
      echo "gave up ($step) after ${limit} s waiting for $what" >&2
      return 1
    fi
    sleep 0.1
  done
}

# A process has ended (an ended child of this shell not yet reaped counts).
process_gone() {
  [ -e "/proc/$1" ] || return 0
  grep -qs '^State:[[:space:]]*Z' "/proc/$1/status" && return 0
  [ -e "/proc/$1" ] && return 1
  return 0
}
# The processes that carry this run's mark.
own_programs() { grep -lzx "UI_SCREENSHOTS_RUN=${run_mark}" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true; }
# end_process PID WHAT: SIGTERM, after 5 s SIGKILL; reaps it when it is a child.
end_process() {
  local pid="$1" what="$2"
  if ! process_gone "$pid"; then
    kill -TERM "$pid" 2>/dev/null || true
    if ! wait_until 5 "$what (process $pid) to end after SIGTERM" process_gone "$pid"; then
      echo "note $what (process $pid): sent SIGKILL" >&2
      kill -KILL "$pid" 2>/dev/null || true
      wait_until 5 "$what (process $pid) to end after SIGKILL" process_gone "$pid" || true
    fi
  fi
  wait "$pid" 2>/dev/null || true
}
program_pid=""
# Ends the program started last and any copy of it this run has started.
stop_programs() {
  local pid
  if [ -n "$program_pid" ]; then end_process "$program_pid" "the program"; fi
  program_pid=""
  for pid in $(own_programs); do end_process "$pid" "a copy the program started"; done
}
xvfb_pid=""
cleanup() {
  trap - EXIT
  stop_programs
  if [ -n "$xvfb_pid" ]; then end_process "$xvfb_pid" "the virtual X server"; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The server ends with this script however it ends (setpriv --pdeathsig).
setpriv --pdeathsig TERM -- Xvfb ":${display_number}" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":${display_number}"
# xdotool bounded in time: a request that never returns (a window that went
# away) ends as a failure after 10 s.
xdo() { timeout 10 xdotool "$@"; }
display_ready() {
  process_gone "$xvfb_pid" && { wait_stop="the server ended"; return 2; }
  xdo getdisplaygeometry >/dev/null 2>&1
}
# The server must be ours and running: another one on the display, or none,
# would make every check below meaningless.
if ! wait_until 10 "the virtual X server on :${display_number}" display_ready; then
  echo "FAIL the virtual X server on :${display_number} did not start" >&2
  exit 2
fi

if [ -z "${QVR1_ALLOW_ROM_SHA256:-}" ] && [ "$(basename "$cart")" = tone_cart.sfc ]; then
  QVR1_ALLOW_ROM_SHA256="$(sha256sum "$cart" | cut -d' ' -f1)"
  export QVR1_ALLOW_ROM_SHA256
fi
cart="$(cd "$(dirname "$cart")" && pwd)/$(basename "$cart")"

# start_program LOG [ARGS...]: the program in the background on the run's
# user folder (no shader cache written outside it); its pid in program_pid.
start_program() {
  local log="$1"
  shift
  UI_SCREENSHOTS_RUN="$run_mark" QVR1_USER_DIR="$user_dir" SDL_AUDIODRIVER=dummy \
    MESA_SHADER_CACHE_DISABLE=true MESA_GLSL_CACHE_DISABLE=true "$program" "$@" >"$log" 2>&1 &
  program_pid=$!
}
title_of() { xdo getwindowname "$1" 2>/dev/null || true; }
# window_titled PID PATTERN: a visible window of the process whose title
# matches the shell pattern, in found_window.
found_window=""
window_titled() {
  local w
  for w in $(xdo search --onlyvisible --pid "$1" 2>/dev/null || true); do
    # shellcheck disable=SC2254
    case "$(title_of "$w")" in $2) found_window="$w"; return 0;; esac
  done
  process_gone "$1" && { wait_stop="process $1 ended"; return 2; }
  return 1
}
# any_window_titled PATTERN: a visible window of any process (a box of the
# system's carries no process id) whose title matches.
any_window_titled() {
  local w
  for w in $(xdo search --onlyvisible --class . 2>/dev/null || true); do
    # shellcheck disable=SC2254
    case "$(title_of "$w")" in $1) found_window="$w"; return 0;; esac
  done
  return 1
}
title_has() { case "$(title_of "$1")" in *"$2"*) return 0;; esac; return 1; }
title_lacks() { ! title_has "$1" "$2"; }
title_is() { [ "$(title_of "$1")" = "$2" ]; }

window=""
# shot NAME: the window as OUT_DIR/NAME.png.
shot() {
  if timeout 15 import -window "$window" "$out/$1.png" 2>"$scratch/import.err"; then
    echo "wrote $out/$1.png"
    return 0
  fi
  fail "$step: could not capture window $window as $out/$1.png: $(tr '\n' ' ' <"$scratch/import.err" | cut -c1-200)"
  rm -f "$out/$1.png"
  return 1
}
# X Y: the brightest channel (0-255) of the window's pixel, now.
pixel_now() {
  timeout 15 import -window "$window" png:- 2>/dev/null |
    convert png:- -format "%[fx:int(255*max(p{$1,$2}.r,max(p{$1,$2}.g,p{$1,$2}.b)))]" info: 2>/dev/null
}
pixel_dark() { local v; v="$(pixel_now "$1" "$2")"; [ -n "$v" ] && [ "$v" -le 60 ]; }
# Real (XTEST) input to the focused window: SDL ignores synthetic X events.
# The pauses let a frame show the result before a screenshot.
key() { xdo key --clearmodifiers "$@"; sleep 0.4; }
click() { xdo mousemove --window "$window" --sync "$1" "$2" click 1; sleep 0.5; }
# FILE X Y W H: mean colour saturation of a region, in percent.
saturation() {
  convert "$1" -crop "$4x$5+$2+$3" -colorspace HSL -channel G -separate -format "%[fx:int(100*mean)]" info:
}
# The log's last lines, for a failure that the program may explain.
log_tail() { echo "  the last lines of $1:" >&2; tail -n 5 "$1" | sed 's/^/    /' >&2; }

step="the game window"
start_program "$out/program.log" "$cart"
if ! wait_until 20 "the window of process $program_pid titled QVR1Recomp" window_titled "$program_pid" 'QVR1Recomp*'; then
  fail "the program's window did not appear"
  log_tail "$out/program.log"
  exit 1
fi
window="$found_window"
# No window manager runs: the window stays where the program placed it
# (moving it from outside would leave the program with a stale position), and
# clicks are given relative to the window.
xdo windowfocus --sync "$window" 2>/dev/null || true
sleep 1
shot 00_game_window || true

step="status line"
# The status line is part of the window title while playing: a quick load
# of an empty slot fails, a quick save then writes the slot.
# title_check KEY TEXT WHAT: KEY, then the title must come to hold TEXT.
title_check() {
  key "$1"
  if wait_until 5 "the title to hold '$2'" title_has "$window" "$2"; then ok "$3: $(title_of "$window")";
  else fail "$3: the title lacks '$2': $(title_of "$window")"; fi
}
title_check F12 "quick load FAILED" "title after a failed quick load"
title_check F11 "saved quicksave.state" "title after a quick save"
# F10: the presenter shows in-between frames, so smooth animation goes on;
# a second F10 turns it off again for the checks below.
title_check F10 "smooth animation on" "F10"
title_check F10 "smooth animation off" "F10 again"
# The status is news for a few seconds; then the title is the plain one.
now_ms; status_shown=$REPLY
if wait_until 10 "the title to be the plain 'QVR1Recomp'" title_is "$window" "QVR1Recomp"; then
  now_ms; tenths=$(( (REPLY - status_shown) / 100 ))
  ok "the status has left the title $((tenths / 10)).$((tenths % 10)) s after the last key: $(title_of "$window")"
else
  fail "the title still carries an old status: $(title_of "$window")"
fi

step="menus"
# The bar's items, left to right, at the height of the bar.
menus=(Game View Mods Music)
xs=(32 86 138 191)
for i in 0 1 2 3; do
  click "${xs[$i]}" 12
  shot "$(printf '%02d_menu_%s' $((i + 1)) "${menus[$i]}")" || true
  key Escape
done

step="settings window"
# Escape opens the settings window on its Game page; Tab and Return walk the
# tab buttons (the focus stays on the pressed tab).
title_before="$(title_of "$window")"
case "$title_before" in *"(paused)"*) fail "the game was paused before the settings window: $title_before"; exit 1;; esac
key Escape
# The settings window pauses the game; closing it restores the earlier state.
if wait_until 5 "the title to say '(paused)' after Escape" title_has "$window" "(paused)"; then
  ok "settings window pauses: $(title_of "$window")"
else
  fail "settings window did not pause: $(title_of "$window")"
  exit 1
fi
shot 10_page_Game || true
pages=(Graphics CRT Settings Controls Assist Mods_Music Credits)
for i in 0 1 2 3 4 5 6; do
  key Tab
  key Return
  shot "$(printf '%02d_page_%s' $((i + 11)) "${pages[$i]}")" || true
done

# Back to the CRT page, on to its preset (past the remaining tab buttons and
# the two bottom buttons), two choices right: "Soft".
for _ in 1 2 3 4 5; do key shift+Tab; done   # Credits -> CRT
key Return
for _ in $(seq 8); do key Tab; done
key Right
key Right
shot 20_crt_preset_soft || true
key Escape
if wait_until 5 "the title to lose '(paused)' after Escape" title_lacks "$window" "(paused)"; then
  ok "closing restores the pause state: $(title_of "$window")"
else
  fail "closing the settings window left the game paused: $(title_of "$window")"
  exit 1
fi
shot 21_settings_closed || true

step="CRT preset"
ini="$user_dir/windows.ini"
file_has_line() { grep -qsxF -- "$2" "$1" && return 0; return 1; }
wait_until 5 "$ini to hold crt.preset=2" file_has_line "$ini" "crt.preset=2" || true
expect() {
  if file_has_line "$ini" "$1=$2"; then ok "$1=$2"; else fail "$1 is not $2 in windows.ini"; fi
}
expect crt.preset 2
expect crt.scanlines 35
expect crt.sharpness 50
expect crt.mask 2
expect crt.mask_strength 20
expect crt.glow 60
expect crt.halation 40
expect crt.curvature 67
if cp "$ini" "$out/windows.ini" 2>/dev/null; then echo "wrote $out/windows.ini (the settings after the CRT preset)"; fi

step="Change ROM"
# Game > Change ROM (its mnemonic R), the test cartridge typed into the
# picker: the program ends and starts again on it, as a new process. The
# picker is seen by its dark list where the colour bars were, mid-window.
read -r win_w win_h < <(identify -format '%w %h\n' "$out/00_game_window.png" 2>/dev/null || echo "0 0")
click 32 12
key r
if ! wait_until 5 "the picker over the picture (a dark pixel at $((win_w / 2)),$((win_h / 2)))" \
     pixel_dark $((win_w / 2)) $((win_h / 2)); then
  fail "Game > Change ROM did not open its picker"
else
  shot 22_change_rom_picker || true
  xdo type --delay 10 "$cart"
  key Return
  old_pid="$program_pid"
  if ! wait_until 15 "the program (process $old_pid) to end after Return in the picker" process_gone "$old_pid"; then
    fail "Change ROM did not end the running program"
  else
    wait "$old_pid" 2>/dev/null || true
    program_pid=""
    new_pid=""
    restarted_window() {
      local pid
      for pid in $(own_programs); do
        [ "$pid" = "$old_pid" ] && continue
        if window_titled "$pid" 'QVR1Recomp*'; then new_pid="$pid"; return 0; fi
      done
      return 1
    }
    if wait_until 20 "a window titled QVR1Recomp of a new process" restarted_window; then
      ok "Change ROM restarted the program (process $old_pid, then $new_pid)"
      window="$found_window"
      sleep 1
      shot 23_after_change_rom || true
    else
      fail "Change ROM: no restarted program window"
      log_tail "$out/program.log"
    fi
  fi
fi
stop_programs

step="start without a cartridge"
# A start without a cartridge opens the picker in a window of its own; the
# typed image runs (its colour bars show) and is remembered in windows.ini.
rm -rf "${user_dir:?}"/*
start_program "$out/program-picker.log"
if wait_until 20 "the picker window of process $program_pid" window_titled "$program_pid" "Choose your QVR1 USA v1.0 ROM"; then
  ok "no cartridge: the picker opened"
  window="$found_window"
  xdo windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
  shot 30_start_picker || true
  xdo type --delay 10 "$cart"
  key Return
  if wait_until 20 "the game window of process $program_pid after Return in the picker" \
       window_titled "$program_pid" 'QVR1Recomp*'; then
    window="$found_window"
    sleep 1
    if shot 31_chosen_cartridge_runs; then
      read -r shot_w shot_h < <(identify -format '%w %h\n' "$out/31_chosen_cartridge_runs.png")
      bars="$(saturation "$out/31_chosen_cartridge_runs.png" 0 0 "$shot_w" "$shot_h")"
      if [ "$bars" -ge 30 ]; then ok "the chosen cartridge runs: $(title_of "$window"), its colour bars shown (saturation $bars %)";
      else fail "the chosen cartridge does not show its colour bars (saturation $bars %, title '$(title_of "$window")')"; log_tail "$out/program-picker.log"; fi
    fi
  else
    fail "the chosen cartridge does not run"
    log_tail "$out/program-picker.log"
  fi
  if file_has_line "$ini" "QVR1=$cart"; then ok "the chosen cartridge is remembered";
  else fail "the chosen cartridge is not remembered in windows.ini"; fi
else
  fail "no cartridge: no picker window"
  log_tail "$out/program-picker.log"
fi
stop_programs

step="error box"
# An error box: its message is on stderr while the box is still up, and
# SIGTERM ends the program with the failure's exit code (2: the image is
# rejected).
printf 'not a cartridge image' >"$user_dir/wrong.sfc"
start_program "$out/program-box.log" "$user_dir/wrong.sfc"
box_seen() {
  any_window_titled "Unsupported QVR1 ROM" && return 0
  process_gone "$program_pid" && { wait_stop="process $program_pid ended"; return 2; }
  return 1
}
if ! wait_until 20 "a window titled 'Unsupported QVR1 ROM'" box_seen; then
  fail "the error box did not appear"
  log_tail "$out/program-box.log"
else
  box="$found_window"
  sleep 1
  window="$box"
  shot 35_error_box || true
  # The box's window is the box's size, not an empty picker-sized window.
  size="$(xdo getwindowgeometry "$box" 2>/dev/null | sed -n 's/^ *Geometry: //p')"
  box_w="${size%x*}"; box_h="${size#*x}"
  if [ -n "$size" ] && [ "$box_w" -le 600 ] && [ "$box_h" -lt 600 ]; then ok "the error box's window is ${size}";
  else fail "the error box's window is '${size}', not the box's size"; fi
  if grep -q "^Unsupported QVR1 ROM: " "$out/program-box.log"; then ok "the error is on stderr while its box is up";
  else fail "the error box's message is not on stderr while the box is up"; fi
  kill -TERM "$program_pid"
  box_code=0
  if wait_until 5 "the program (process $program_pid) to end after SIGTERM during its box" process_gone "$program_pid"; then
    wait "$program_pid" 2>/dev/null || box_code=$?
    if [ "$box_code" = 2 ]; then ok "SIGTERM closes the error box with exit code 2";
    else fail "SIGTERM during the error box: exit code $box_code, expected 2"; fi
  else
    fail "SIGTERM did not end the program during its error box"
  fi
fi
stop_programs

# The picture below the menu bar at 1x and 3x, flat and CRT (the 4:3 aspect:
# 256 columns): the bar's last row is bar-coloured, the first picture row
# right below it and the window's last row are lit, in the middle column.
# The tone cartridge's colour bars fill the whole picture.
# FILE X Y LEVEL: true when the pixel's brightest channel exceeds LEVEL (the
# bar's border line reaches 82; the picture's colour bars 136 and more).
lit() {
  local v
  v="$(convert "$1" -format "%[fx:int(255*max(p{$2,$3}.r,max(p{$2,$3}.g,p{$2,$3}.b)))]" info:)"
  [ "$v" -gt "$4" ]
}
# FILE X Y0 Y1: the rows Y0..Y1 of column X where a run of at least 20
# pixels stands out from the window's background (brightest channel above
# 38): the tab buttons (24 rows high at 1x), one "first-last" per run.
button_rows() {
  convert "$1" -crop "1x$(($4 - $3 + 1))+$2+$3" txt:- | awk -v y0="$3" '
    NR > 1 { split($1, a, /[,:]/); gsub(/[()]/, "", $2); split($2, c, ",");
             m = c[1]; if (c[2] > m) m = c[2]; if (c[3] > m) m = c[3];
             y = a[2] + y0; on = m > 38;
             if (on && !run) { run = 1; first = y }
             if (!on && run) { run = 0; if (y - first >= 20) print first "-" (y - 1) } }
    END { if (run && y + 1 - first >= 20) print first "-" y }'
}
# FILE Y X0 X1: true when row Y is background from X0 to X1.
background_span() {
  [ "$(convert "$1" -crop "$(($4 - $3 + 1))x1+$3+$2" -format '%[fx:int(255*maxima.r)] %[fx:int(255*maxima.g)] %[fx:int(255*maxima.b)]' info: |
       awk '{ m = $1; if ($2 > m) m = $2; if ($3 > m) m = $3; print (m <= 38) }')" = 1 ]
}
for scale in 1 3; do
  for display in 0 1; do
    name="$(printf '4%d_scale%d_%s' "$scale" "$scale" "$([ "$display" = 1 ] && echo crt || echo flat)")"
    step="$name"
    rm -rf "${user_dir:?}"/*
    printf '[GraphicsV1]\nwindow_scale=%d\ndisplay=%d\naspect=0\n' "$scale" "$display" >"$ini"
    start_program "$out/program-$name.log" "$cart"
    if ! wait_until 20 "the window of process $program_pid titled QVR1Recomp" window_titled "$program_pid" 'QVR1Recomp*'; then
      fail "$name: no window"
      log_tail "$out/program-$name.log"
      stop_programs
      continue
    fi
    window="$found_window"
    sleep 1.5
    shot "$name" || { stop_programs; continue; }
    read -r width height < <(identify -format '%w %h\n' "$out/$name.png")
    bar=$((height - 224 * scale))
    mid=$((width / 2))
    if [ "$bar" -lt 10 ] || [ "$bar" -gt 60 ]; then
      fail "$name: ${width}x${height} leaves $bar rows for the menu bar"
    elif lit "$out/$name.png" "$mid" $((bar - 1)) 100; then
      fail "$name: the picture reaches into the menu bar (row $((bar - 1)))"
    elif [ "$display" = 0 ] && ! { lit "$out/$name.png" "$mid" "$bar" 120 && lit "$out/$name.png" "$mid" $((height - 1)) 120; }; then
      fail "$name: the first (row $bar) or last (row $((height - 1))) picture row is not visible"
    elif [ "$display" = 1 ] && ! { lit "$out/$name.png" "$mid" $((bar + 3 * scale)) 40 && lit "$out/$name.png" "$mid" $((height - 1 - 3 * scale)) 40; }; then
      fail "$name: the curved picture's top or bottom is not visible"
    else
      ok "$name: menu bar $bar rows, picture rows $bar-$((height - 1))"
    fi
    if [ "$scale" = 1 ] && [ "$display" = 0 ] && [ "$bar" -ge 10 ] && [ "$bar" -le 60 ]; then
      step="settings window at 1x"
      # The settings window inside the 1x window: cut to the window (with
      # scroll bars), it covers the whole picture, whose colour bars are gone.
      key Escape
      if ! wait_until 5 "the title to say '(paused)' after Escape" title_has "$window" "(paused)"; then
        fail "settings window at 1x: Escape did not open it"
      elif shot 50_settings_at_1x; then
        covered="$(saturation "$out/50_settings_at_1x.png" 0 "$bar" "$width" $((height - bar)))"
        if [ "$covered" -gt 20 ]; then
          fail "settings window at 1x: the picture still shows (saturation $covered %)"
        else
          ok "settings window fits the 1x window"
        fi
        # Its tab buttons wrap into rows that fit the window: two rows or
        # more, each ending before the window's right edge and scroll bar
        # (the last 24 columns are left out of the row, the gap before them
        # must be background).
        mapfile -t tab_rows < <(button_rows "$out/50_settings_at_1x.png" 30 "$bar" $((height - 1)))
        cut_row=""
        for r in "${tab_rows[@]}"; do
          y_mid=$(( (${r%-*} + ${r#*-}) / 2 ))
          background_span "$out/50_settings_at_1x.png" "$y_mid" $((width - 30)) $((width - 24)) || cut_row="$r"
        done
        if [ "${#tab_rows[@]}" -lt 2 ]; then
          fail "settings window at 1x: the tab buttons do not wrap (${#tab_rows[@]} row(s) at column 30)"
        elif [ -n "$cut_row" ]; then
          fail "settings window at 1x: the tab row at rows $cut_row runs into the window's edge"
        else
          ok "settings tabs wrap into ${#tab_rows[@]} rows inside the 1x window"
        fi
      fi
    fi
    stop_programs
  done
done

step="end"
now_ms
echo "ui_screenshots: $passed checks passed, $failed failed, in $(( (REPLY - started_ms) / 1000 )) s; screenshots and logs in $out"
[ "$failed" = 0 ]
