#!/usr/bin/env bash
# Screenshots of the menus and the settings window of the running program
# under Xvfb, and a check that choosing a CRT preset reaches windows.ini.
#
#   scripts/ui_screenshots.sh CARTRIDGE [OUT_DIR] [PROGRAM]
#
# CARTRIDGE is a test image (the front end's test cartridge,
# build/frontend/tone_cart.sfc, is admitted by its own digest unless
# QVR1_ALLOW_ROM_SHA256 is set); OUT_DIR defaults to build/ui_screenshots;
# PROGRAM to build/frontend/qvr1recomp.
set -euo pipefail

cart="${1:?usage: $0 CARTRIDGE [OUT_DIR] [PROGRAM]}"
out="${2:-build/ui_screenshots}"
program="${3:-build/frontend/qvr1recomp}"
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)" >&2; exit 2; }
done
mkdir -p "$out"
user_dir="$(mktemp -d)"
display_number=97
while [ -e "/tmp/.X11-unix/X${display_number}" ]; do display_number=$((display_number + 1)); done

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

if [ -z "${QVR1_ALLOW_ROM_SHA256:-}" ] && [ "$(basename "$cart")" = tone_cart.sfc ]; then
  QVR1_ALLOW_ROM_SHA256="$(sha256sum "$cart" | cut -d' ' -f1)"
  export QVR1_ALLOW_ROM_SHA256
fi
QVR1_USER_DIR="$user_dir" SDL_AUDIODRIVER=dummy "$program" "$cart" >"$out/program.log" 2>&1 &
program_pid=$!
window=""
for _ in $(seq 100); do
  window="$(xdotool search --onlyvisible --name '^QVR1Recomp' 2>/dev/null | head -n1 || true)"
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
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
status=0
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
exit "$status"
