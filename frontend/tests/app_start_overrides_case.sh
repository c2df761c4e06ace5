#!/usr/bin/env bash
# Picture values given in the environment for one start, as a user meets
# them, by real (XTEST) input under an X server of its own (xvfb-run). One
# run of the program per row, each on a user folder of its own whose
# windows.ini holds screen=2, upscaler=1 and the first CRT preset:
# - edge: with QVR1_SCREEN=crt QVR1_UPSCALER=nearest QVR1_CRT_PRESET=2,
#   View > Level edge > Black bars stores edge=1 and leaves the screen,
#   upscaler and crt.* rows as they were;
# - chosen: with QVR1_SCREEN=crt QVR1_UPSCALER=nearest, View > Phosphor
#   colors > Raw and View > Upscaler > Nearest (the value the variable gave)
#   are stored: what the run chooses is the user's;
# - plain: without the variables the same two commands store what they
#   choose.
# Invoked as app_start_overrides_case.sh PROGRAM CARTRIDGE WORK; prints
# "SKIPPED: ..." when xvfb-run or xdotool is missing. The case works in a
# folder of its own made under WORK and removed at the end.
set -uo pipefail
[ "$#" -eq 3 ] || { echo "usage: app_start_overrides_case.sh PROGRAM CARTRIDGE WORK" >&2; exit 2; }
exe=$1 cart=$2 work=$3

# The window helpers: xvfb_rerun, xdo, wait_for, title_has, found_window,
# click_game, wait_exit.
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun OVERRIDES_INNER "$@"

dir=$(mktemp -d "$work/app_start_overrides.XXXXXX") || exit 2
pid=""
finish() {
  [ -n "$pid" ] && { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 1' INT TERM

row=""
fail() {
  echo "start overrides ($row): $1" >&2
  [ -f "$log" ] && { echo "--- program log" >&2; grep -v '^listing check\|^mend \|^host call\|^call by index' "$log" >&2; }
  [ -f "$user/windows.ini" ] && { echo "--- windows.ini" >&2; cat "$user/windows.ini" >&2; }
  exit 1
}
keys() { local k; for k in "$@"; do xdo key "$k"; sleep 0.25; done; }

unset QVR1_ROM QVR1_SAVESTATE_INPUT QVR1_SAVESTATE_OUTPUT QVR1_GLASSVAULT_STATE QVR1_STARTUP_SCRIPT \
  KESTRUN_INPUT_PLAY QVR1_ASSIST_TEST_INPUT QVR1_MSU1_PACK QVR1_WREN QVR1_SMOKE_TEST_FRAMES QVR1_SMOKE_TEST_HIDDEN \
  QVR1_FRAMEGEN QVR1_ASPECT QVR1_WIDESCREEN QVR1_WIDESCREEN_EDGE QVR1_START_FULLSCREEN QVR1_DISPLAY QVR1_SCREEN \
  QVR1_UPSCALER QVR1_CRT_PRESET QVR1_RECONSTRUCT_MODE QVR1_RECONSTRUCT_STRENGTH QVR1_RECONSTRUCT_SOFTNESS \
  QVR1_RECONSTRUCT_SHADING SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy QVR1_MSU1_DISABLE=1
export MESA_SHADER_CACHE_DISABLE=true MESA_GLSL_CACHE_DISABLE=true
# The cartridge without battery RAM: no in-game save beside.
cart="$(dirname "$cart")/tone_cart_no_ram.sfc"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256

# start ROW [VAR=value...]: a run on a user folder of the row's own.
start() {
  row=$1
  shift
  user="$dir/user-$row"
  mkdir "$user"
  printf '[GraphicsV1]\nscreen=2\nupscaler=1\ncrt.preset=0\n' >"$user/windows.ini"
  log="$dir/$row.log"
  env QVR1_USER_DIR="$user" "$@" "$exe" "$cart" >"$log" 2>&1 &
  pid=$!
  wait_for 20 "the program's window" found_window
  xdo windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
}
# view KEYS... STATUS: a View menu command by its keys after a click on
# Game, then the command's own words on the title.
view() {
  local words=${*: -1}
  click_game
  keys Right "${@:1:$#-1}"
  wait_for 5 "the title to say '$words'" title_has "$words"
}
quit() {
  click_game
  keys Up Return
  wait_exit "Game > Quit"
  [ "$code" = 0 ] || fail "exit code $code after Quit, expected 0"
}
# rows_are ROW=VALUE...: windows.ini holds each of them.
rows_are() {
  local want
  for want in "$@"; do grep -qx -- "$want" "$user/windows.ini" || fail "windows.ini does not hold $want"; done
}
report=""

start edge QVR1_SCREEN=crt QVR1_UPSCALER=nearest QVR1_CRT_PRESET=2
view e Down Return "level edge: bars"
quit
rows_are edge=1 screen=2 upscaler=1 crt.preset=0 crt.scanlines=55 crt.mask=1 crt.curvature=50
report+=" edge"

# Phosphor colors and Upscaler say nothing on the title: each is waited for
# in the file.
for row_vars in "chosen QVR1_SCREEN=crt QVR1_UPSCALER=nearest" "plain"; do
  read -r -a words <<<"$row_vars"
  start "${words[@]}"
  click_game
  keys Right c Return
  wait_for 5 "windows.ini to hold the Raw colours" grep -qx screen=0 "$user/windows.ini"
  view u Return "fullscreen scaling: pixel sharp"
  quit
  rows_are screen=0 upscaler=0 crt.preset=0
  report+=" ${words[0]}"
done

echo "start overrides: windows.ini kept the user's values and stored the run's choices:$report"
