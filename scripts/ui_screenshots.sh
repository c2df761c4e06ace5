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
# PROGRAM to build/frontend/qvr1recomp.
set -euo pipefail

case "${1:-}" in
  -h|--help)
    sed -n '2,/^set -euo/p' "$0" | sed -e '/^set -euo/d' -e 's/^# \{0,1\}//'
    exit 0 ;;
esac
cart="${1:?usage: $0 CARTRIDGE [OUT_DIR] [PROGRAM]}"
out="${2:-build/ui_screenshots}"
program="${3:-build/frontend/qvr1recomp}"
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)" >&2; exit 2; }
done
mkdir -p "$out"
user_dir="$(mktemp -d)"
display_number=97
# A display is taken while its socket or its lock file exists (a lock left
# by a server that died keeps a new server off that display).
while [ -e "/tmp/.X11-unix/X${display_number}" ] || [ -e "/tmp/.X${display_number}-lock" ]; do
  display_number=$((display_number + 1))
done

Xvfb ":${display_number}" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$user_dir"
}
trap cleanup EXIT
export DISPLAY=":${display_number}"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
# The server must be ours and running: another one on the display, or none,
# would make every check below meaningless.
if ! kill -0 "$xvfb_pid" 2>/dev/null || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
  echo "FAIL the virtual X server on :${display_number} did not start" >&2
  exit 2
fi

if [ -z "${QVR1_ALLOW_ROM_SHA256:-}" ] && [ "$(basename "$cart")" = tone_cart.sfc ]; then
  QVR1_ALLOW_ROM_SHA256="$(sha256sum "$cart" | cut -d' ' -f1)"
  export QVR1_ALLOW_ROM_SHA256
fi
cart="$(cd "$(dirname "$cart")" && pwd)/$(basename "$cart")"
# The visible window of a process (empty when none appears within 10 s).
window_of() {
  local found=""
  for _ in $(seq 100); do
    found="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 || true)"
    [ -n "$found" ] && break
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  echo "$found"
}
title_of() { xdotool getwindowname "$1" 2>/dev/null || true; }
# The window's title once it holds the text (or after 3 s, as it is then).
title_with() {
  local title=""
  for _ in $(seq 30); do
    title="$(title_of "$1")"
    case "$title" in *"$2"*) break;; esac
    sleep 0.1
  done
  echo "$title"
}
stop_program() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  program_pid=""
}
status=0
fail() { echo "FAIL $*" >&2; status=1; }

QVR1_USER_DIR="$user_dir" SDL_AUDIODRIVER=dummy "$program" "$cart" >"$out/program.log" 2>&1 &
program_pid=$!
window="$(window_of "$program_pid")"
if [ -z "$window" ]; then
  echo "FAIL the program's window did not appear; its output:" >&2
  cat "$out/program.log" >&2
  exit 1
fi
# No window manager runs: the window stays where the program placed it
# (moving it from outside would leave the program with a stale position), and
# clicks are given relative to the window.
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1

shot() { import -window "$window" "$out/$1.png"; echo "$out/$1.png"; }
# Real (XTEST) input to the focused window: SDL ignores synthetic X events.
key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
click() { xdotool mousemove --window "$window" --sync "$1" "$2" click 1; sleep 0.5; }

shot 00_game_window
# The status line is part of the window title while playing: a quick load
# of an empty slot fails, a quick save then writes the slot.
key F12
t="$(title_with "$window" "quick load FAILED")"
case "$t" in *"quick load FAILED"*) echo "ok   title after a failed quick load: $t";;
  *) fail "the title lacks the failed quick load: $t";; esac
key F11
t="$(title_with "$window" "saved quicksave.state")"
case "$t" in *"saved quicksave.state"*) echo "ok   title after a quick save: $t";;
  *) fail "the title lacks the quick save: $t";; esac
# F10: the presenter shows in-between frames, so smooth animation goes on;
# a second F10 turns it off again for the checks below.
key F10
t="$(title_with "$window" "smooth animation on")"
case "$t" in *"smooth animation on"*) echo "ok   F10: $t";;
  *) fail "F10 did not turn smooth animation on: $t";; esac
key F10
t="$(title_with "$window" "smooth animation off")"
case "$t" in *"smooth animation off"*) echo "ok   F10 again: $t";;
  *) fail "a second F10 did not turn smooth animation off: $t";; esac
# The status is news for a few seconds; then the title is the plain one.
sleep 4.5
case "$(title_of "$window")" in "QVR1Recomp") echo "ok   the status has left the title: $(title_of "$window")";;
  *) fail "the title still carries an old status: $(title_of "$window")";; esac
# The bar's items, left to right, at the height of the bar.
menus=(Game View Mods Music)
xs=(32 86 138 191)
for i in 0 1 2 3; do
  click "${xs[$i]}" 12
  shot "$(printf '%02d_menu_%s' $((i + 1)) "${menus[$i]}")"
  key Escape
done

# Escape opens the settings window on its Game page; Tab and Return walk the
# tab buttons (the focus stays on the pressed tab).
title_before="$(xdotool getwindowname "$window")"
key Escape
shot 10_page_Game
# The settings window pauses the game; closing it restores the earlier state.
title_open="$(xdotool getwindowname "$window")"
case "$title_before" in *"(paused)"*) echo "FAIL the game was paused before the settings window" >&2; exit 1;; esac
case "$title_open" in *"(paused)"*) echo "ok   settings window pauses: $title_open";;
  *) echo "FAIL settings window did not pause: $title_open" >&2; exit 1;; esac
pages=(Graphics CRT Settings Controls Assist Mods_Music Credits)
for i in 0 1 2 3 4 5 6; do
  key Tab
  key Return
  shot "$(printf '%02d_page_%s' $((i + 11)) "${pages[$i]}")"
done

# Back to the CRT page, on to its preset (past the remaining tab buttons and
# the two bottom buttons), two choices right: "Soft".
for _ in 1 2 3 4 5; do key shift+Tab; done   # Credits -> CRT
key Return
for _ in $(seq 8); do key Tab; done
key Right
key Right
shot 20_crt_preset_soft
key Escape
shot 21_settings_closed
title_closed="$(xdotool getwindowname "$window")"
case "$title_closed" in *"(paused)"*) echo "FAIL closing the settings window left the game paused: $title_closed" >&2; exit 1;;
  *) echo "ok   closing restores the pause state: $title_closed";; esac

ini="$user_dir/windows.ini"
expect() {
  if grep -qx "$1=$2" "$ini" 2>/dev/null; then echo "ok   $1=$2"; else echo "FAIL $1 is not $2" >&2; status=1; fi
}
expect crt.preset 2
expect crt.scanlines 35
expect crt.sharpness 50
expect crt.mask 2
expect crt.mask_strength 20
expect crt.glow 60
expect crt.halation 40
expect crt.curvature 67
cp "$ini" "$out/windows.ini" 2>/dev/null || true

# Game > Change ROM (its mnemonic R), the test cartridge typed into the
# picker: the program ends and starts again on it, as a new process.
click 32 12
key r
shot 22_change_rom_picker
xdotool type --delay 10 "$cart"
key Return
old_pid="$program_pid"
for _ in $(seq 100); do kill -0 "$old_pid" 2>/dev/null || break; sleep 0.1; done
wait "$old_pid" 2>/dev/null || true
program_pid=""
if kill -0 "$old_pid" 2>/dev/null; then
  fail "Change ROM did not end the running program"
  program_pid="$old_pid"
else
  new_window="" new_pid=""
  for _ in $(seq 100); do
    for candidate in $(xdotool search --onlyvisible --name '^QVR1Recomp' 2>/dev/null || true); do
      candidate_pid="$(xdotool getwindowpid "$candidate" 2>/dev/null || true)"
      if [ -n "$candidate_pid" ] && [ "$candidate_pid" != "$old_pid" ]; then
        new_window="$candidate" new_pid="$candidate_pid"
      fi
    done
    [ -n "$new_window" ] && break
    sleep 0.1
  done
  if [ -n "$new_window" ]; then
    echo "ok   Change ROM restarted the program (process $old_pid, then $new_pid)"
    window="$new_window"
    shot 23_after_change_rom
    kill "$new_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$new_pid" 2>/dev/null || break; sleep 0.1; done
  else
    fail "Change ROM: no restarted program window; output:"
    cat "$out/program.log" >&2
  fi
fi

# A start without a cartridge opens the picker in a window of its own; the
# typed image runs and is remembered in windows.ini.
rm -rf "$user_dir"/*
QVR1_USER_DIR="$user_dir" SDL_AUDIODRIVER=dummy "$program" >"$out/program-picker.log" 2>&1 &
program_pid=$!
window="$(window_of "$program_pid")"
case "$(title_of "$window")" in
  "Choose your QVR1 USA v1.0 ROM") echo "ok   no cartridge: the picker opened";;
  *) fail "no cartridge: no picker window (title '$(title_of "$window")')";;
esac
if [ -n "$window" ]; then
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
  shot 30_start_picker
  xdotool type --delay 10 "$cart"
  key Return
  sleep 1
  window="$(window_of "$program_pid")"
  case "$(title_of "$window")" in "QVR1Recomp"*) echo "ok   the chosen cartridge runs: $(title_of "$window")";;
    *) fail "the chosen cartridge does not run (title '$(title_of "$window")')";; esac
  if grep -qxF "QVR1=$cart" "$ini" 2>/dev/null; then echo "ok   the chosen cartridge is remembered";
  else fail "the chosen cartridge is not remembered in windows.ini"; fi
fi
stop_program

# An error box: its message is on stderr while the box is still up, and
# SIGTERM ends the program with the failure's exit code (2: the image is
# rejected).
printf 'not a cartridge image' >"$user_dir/wrong.sfc"
QVR1_USER_DIR="$user_dir" SDL_AUDIODRIVER=dummy "$program" "$user_dir/wrong.sfc" >"$out/program-box.log" 2>&1 &
program_pid=$!
box=""
for _ in $(seq 100); do
  # The box's window carries no process id: it is found by its title.
  box="$(xdotool search --onlyvisible --name '^Unsupported QVR1 ROM$' 2>/dev/null | head -n1 || true)"
  [ -n "$box" ] && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$box" ]; then
  fail "the error box did not appear"
  stop_program
else
  sleep 1
  shot_window="$window"; window="$box"; shot 35_error_box >/dev/null; window="$shot_window"
  # The box's window is the box's size, not an empty picker-sized window.
  size="$(xdotool getwindowgeometry "$box" 2>/dev/null | sed -n 's/^ *Geometry: //p')"
  box_w="${size%x*}"; box_h="${size#*x}"
  if [ -n "$size" ] && [ "$box_w" -le 600 ] && [ "$box_h" -lt 600 ]; then echo "ok   the error box's window is ${size}";
  else fail "the error box's window is '${size}', not the box's size"; fi
  if grep -q "^Unsupported QVR1 ROM: " "$out/program-box.log"; then echo "ok   the error is on stderr while its box is up";
  else fail "the error box's message is not on stderr while the box is up"; fi
  kill -TERM "$program_pid"
  box_code=0
  for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null && kill -KILL "$program_pid"
  wait "$program_pid" 2>/dev/null || box_code=$?
  if [ "$box_code" = 2 ]; then echo "ok   SIGTERM closes the error box with exit code 2";
  else fail "SIGTERM during the error box: exit code $box_code, expected 2"; fi
fi
program_pid=""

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
# FILE X Y W H: mean colour saturation of a region, in percent.
saturation() {
  convert "$1" -crop "$4x$5+$2+$3" -colorspace HSL -channel G -separate -format "%[fx:int(100*mean)]" info:
}
for scale in 1 3; do
  for display in 0 1; do
    name="$(printf '4%d_scale%d_%s' "$scale" "$scale" "$([ "$display" = 1 ] && echo crt || echo flat)")"
    rm -rf "$user_dir"/*
    printf '[GraphicsV1]\nwindow_scale=%d\ndisplay=%d\naspect=0\n' "$scale" "$display" >"$ini"
    QVR1_USER_DIR="$user_dir" SDL_AUDIODRIVER=dummy "$program" "$cart" >"$out/program-$name.log" 2>&1 &
    program_pid=$!
    window="$(window_of "$program_pid")"
    [ -n "$window" ] || { fail "$name: no window"; stop_program; continue; }
    sleep 1.5
    shot "$name" >/dev/null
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
      echo "ok   $name: menu bar $bar rows, picture rows $bar-$((height - 1))"
    fi
    if [ "$scale" = 1 ] && [ "$display" = 0 ]; then
      # The settings window inside the 1x window: cut to the window (with
      # scroll bars), it covers the whole picture, whose colour bars are gone.
      key Escape
      shot 50_settings_at_1x >/dev/null
      covered="$(saturation "$out/50_settings_at_1x.png" 0 "$bar" "$width" $((height - bar)))"
      if [ "$covered" -gt 20 ]; then
        fail "settings window at 1x: the picture still shows (saturation $covered %)"
      else
        echo "ok   settings window fits the 1x window"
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
        echo "ok   settings tabs wrap into ${#tab_rows[@]} rows inside the 1x window"
      fi
    fi
    stop_program
  done
done
exit "$status"
