#!/usr/bin/env bash
# Refused changes of windows.ini as a user meets them, by real (XTEST) input
# under an X server of its own (xvfb_server.sh). One run of the program per row,
# each on a user folder of its own:
# - assist: Assist Tools switched on in the settings window (by mouse) with a
#   windows.ini the user may not write says "settings not saved: cannot
#   write <U>/windows.ini: Permission denied ..." once on standard error and
#   in the title; the file made writable, one more change (View > Pixel
#   aspect > Square pixels) stores both;
# - full_disk: View > Level edge > Black bars with files limited to 64 bytes
#   (a full disk to the writer) says one refusal naming windows.ini, not
#   its temporary file, and leaves no temporary file;
# - every_kind: with a folder in place of windows.ini, View > Level edge,
#   Game > Controller rumble, Music > Disable replacement music and a key
#   binding of the settings window's Controls page are each refused once;
#   the folder gone and the file given back, one more change (View > Pixel
#   aspect) makes the file hold all four; Game > Quit with a change still
#   refused says once that it is lost;
# - long_folder: a refusal in a user folder of 200 bytes keeps its reason
#   ("Permission denied") on the title, the folder's name cut instead;
# - overrides_*: values given in the environment for one start are the
#   run's, and windows.ini (screen=2, upscaler=1, the first CRT preset)
#   keeps the user's own: with QVR1_SCREEN=crt QVR1_UPSCALER=nearest
#   QVR1_CRT_PRESET=2, View > Level edge > Black bars stores edge=1 and
#   leaves the screen, upscaler and crt.* rows as they were; with the first
#   two, View > Phosphor colors > Raw and View > Upscaler > Nearest (the
#   value the variable gave) are stored, as they are without the variables;
#   with QVR1_ASPECT=4:3 QVR1_WIDESCREEN_EDGE=bars, a change of the
#   save-state slot in the settings window (by mouse) leaves the file's
#   aspect and edge.
# A windows.ini the user may not write stops root only as another user: run
# as root, those rows run the program as uid 65534 (setpriv). Invoked as
# app_pending_settings_case.sh PROGRAM CARTRIDGE WORK; prints "SKIPPED: ..."
# when Xvfb, xauth, xdpyinfo or xdotool is missing. The case works in a folder of its own
# made under WORK and removed at the end.
set -uo pipefail
[ "$#" -eq 3 ] || { echo "usage: app_pending_settings_case.sh PROGRAM CARTRIDGE WORK" >&2; exit 2; }
exe=$1 cart=$2 work=$3

# The window helpers: xvfb_rerun, xdo, wait_for, title, title_has,
# title_names, found_window, click_game, wait_exit, keys, click_at,
# settings_case_environment, user_run, case_folder (dir, pid).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun PENDING_INNER "$@"

case_folder "$work" app_pending_settings "pending settings"
chmod 755 "$dir"

row=""
fail() {
  echo "pending settings ($row): $1" >&2
  [ -f "$log" ] && { echo "--- program log" >&2; grep -v '^listing check\|^mend \|^host call\|^call by index' "$log" >&2; }
  [ -n "${user:-}" ] && [ -f "$user/windows.ini" ] && { echo "--- windows.ini" >&2; cat "$user/windows.ini" >&2; }
  exit 1
}

settings_case_environment
# The cartridge without battery RAM: no in-game save to fail beside.
cart="$(dirname "$cart")/tone_cart_no_ram.sfc"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256

# As root a read-only file is written all the same: the program then runs
# as another user.
as_user=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "SKIPPED: setpriv not installed (needed as root)"; exit 0; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # The X server's key (xvfb_server.sh's file, root's alone) as a copy of that
  # user's alone.
  if [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ]; then
    install -m 600 -o 65534 "$XAUTHORITY" "$dir/xauthority" || exit 2
    as_user=(env "XAUTHORITY=$dir/xauthority" "${as_user[@]}")
  fi
  "${as_user[@]}" test -x "$exe" -a -r "$cart" -a -x "$dir" ||
    { echo "SKIPPED: uid 65534 cannot reach $exe, $cart or $dir (needed as root)"; exit 0; }
fi
# unwritable_user NAME [FOLDER]: a user folder (the program's to write)
# whose windows.ini it may read but not write.
unwritable_user() {
  user=${2:-$dir/user-$1}
  mkdir -p "$user"
  printf '[Host]\nHaptics=1\n' >"$user/windows.ini"
  [ "${#as_user[@]}" -gt 0 ] && chown -R 65534:65534 "$user"
  chmod 444 "$user/windows.ini"
}
# start ROW [PREFIX...] --: the row's run on its user folder ($user,
# user_run).
start() {
  row=$1
  shift
  user_run "$@"
}
quit() {
  click_game
  keys Up Return
  wait_exit "Game > Quit"
  [ "$code" = 0 ] || fail "exit code $code after Quit, expected 0"
}
ini_has() { grep -qx -- "$1" "$user/windows.ini"; }
# said_once HEAD NAME TAIL: standard error says HEAD NAME TAIL whole, once,
# and the title says it with NAME whole or cut (title_names).
said_once() {
  wait_for 5 "the title to say '$1$2$3' (its folder whole or cut)" title_names "$@"
  sleep 0.5
  log_count "$1$2$3" = 1 || fail "standard error says '$1$2$3' $(count_in_log "$1$2$3") times, not once"
}
# The settings window's places, in window coordinates: the Assist tab, the
# Assist Tools list and its "Enabled", Close panel; on the Controls page the
# key of A and the entry below the current one in its list.
assist_tab=(549 75) assist_tools=(403 116) enabled=(303 164) close_panel=(279 349) close_controls=(279 627)
key_of_a=(281 308) next_entry=(281 353)
report=""

# Assist Tools refused, then kept by the next change.
unwritable_user assist
start assist "${as_user[@]}" --
click_game
keys Down Down Return
sleep 0.5
click_at "${assist_tab[@]}"
click_at "${assist_tools[@]}"
click_at "${enabled[@]}"
said_once "settings not saved: cannot write " "$user" "/windows.ini: Permission denied"
log_count "settings not saved" = 1 || fail "more than one refusal for one control"
chmod 644 "$user/windows.ini"
click_at "${close_panel[@]}"
click_game
keys Right p Down Return
wait_for 5 "the title to say 'square pixels'" title_has "square pixels"
ini_has "assist_enabled0=1" || fail "windows.ini does not hold Assist Tools after the next change"
ini_has "SquarePixels=1" || fail "windows.ini does not hold the pixel aspect"
quit
report+=" assist"

# A full disk to the writer (files limited to 64 bytes).
user="$dir/user-full_disk"
mkdir "$user"
printf '[Host]\nHaptics=1\n' >"$user/windows.ini"
start full_disk prlimit --fsize=64 --
click_game
keys Right e Down Return
said_once "settings not saved: cannot write " "$user" "/windows.ini: File too large; kept for this run"
log_count "settings not saved" = 1 || fail "more than one refusal for one command"
[ "$(ls -A "$user" | grep -c '\.tmp$')" = 0 ] || fail "a temporary file is left: $(ls -A "$user")"
quit
report+=" full_disk"

# Every kind refused, then all of them kept by the next change; a change
# refused at Quit is said lost once.
user="$dir/user-every_kind"
mkdir -p "$user"
printf '[Host]\nHaptics=1\n[Paths]\nMSU1=/music/pack\n' >"$user/windows.ini"
mv "$user/windows.ini" "$user/windows.ini.aside"
mkdir "$user/windows.ini"
refused_tail="/windows.ini is a directory; kept for this run"
refused="settings not saved: $user$refused_tail"
start every_kind --
click_game
keys Right e Down Return
wait_for 5 "the level edge's refusal" log_count "$refused" = 1
click_game
keys Down Down Down Down Return
wait_for 5 "the rumble's refusal" log_count "$refused" = 2
click_game
keys Right Right Right d
wait_for 5 "the music's refusal" log_count "$refused" = 3
click_game
keys Down Down Return
sleep 0.5
click_at "${key_of_a[@]}"
click_at "${next_entry[@]}"
wait_for 5 "the binding's refusal" log_count "$refused" = 4
title_names "settings not saved: " "$user" "$refused_tail" || fail "the title does not say the binding's refusal: $(title)"
click_at "${close_controls[@]}"
rmdir "$user/windows.ini"
mv "$user/windows.ini.aside" "$user/windows.ini"
click_game
keys Right p Down Return
wait_for 5 "the title to say 'square pixels'" title_has "square pixels"
log_count "settings not saved" = 4 || fail "a change that could be saved said a refusal"
ini_has "edge=1" || fail "windows.ini does not hold the level edge"
ini_has "Haptics=0" || fail "windows.ini does not hold the rumble switch"
grep -q "^MSU1=" "$user/windows.ini" && fail "windows.ini still holds the music pack"
grep -q "^keys4=" "$user/windows.ini" && ! ini_has "keys4=22" || fail "windows.ini does not hold the binding"
ini_has "SquarePixels=1" || fail "windows.ini does not hold the pixel aspect"
mv "$user/windows.ini" "$user/windows.ini.aside"
mkdir "$user/windows.ini"
click_game
keys Down Down Down Down Return
wait_for 5 "the rumble's refusal" log_count "$refused" = 5
quit
log_count "settings not saved: $user/windows.ini is a directory; the changes kept for this run are lost" = 1 ||
  fail "Quit does not say once that the refused change is lost"
report+=" every_kind"

# A refusal in a user folder of 200 bytes keeps its reason on the title.
long="$dir/long-"
long+=$(printf 'f%.0s' $(seq 1 $((200 - ${#long}))))
unwritable_user long_folder "$long"
start long_folder "${as_user[@]}" --
click_game
keys Down Down Down Down Return
wait_for 5 "the refusal on standard error" log_count "cannot write $user/windows.ini: Permission denied" = 1
rule="; kept for this run and saved with the next change that can be"
wait_for 5 "the title to keep the words, the reason and the rule, the folder cut" title_names \
  "settings not saved: cannot write " "$user" "/windows.ini: Permission denied (the file is not writable by this user)$rule"
title_has "$user/" && fail "the title names the folder of 200 bytes whole: $(title)"
quit
report+=" long_folder"

# Values given for one start: a user folder whose windows.ini holds
# screen=2, upscaler=1 and the first CRT preset.
overrides_user() {
  user="$dir/user-$1"
  mkdir "$user"
  printf '[GraphicsV1]\nscreen=2\nupscaler=1\ncrt.preset=0\n' >"$user/windows.ini"
}
ini_holds() { local want; for want in "$@"; do ini_has "$want" || fail "windows.ini does not hold $want"; done; }
overrides_user overrides_edge
start overrides_edge env QVR1_SCREEN=crt QVR1_UPSCALER=nearest QVR1_CRT_PRESET=2 --
click_game
keys Right e Down Return
wait_for 5 "the title to say 'level edge: bars'" title_has "level edge: bars"
quit
ini_holds edge=1 screen=2 upscaler=1 crt.preset=0 crt.scanlines=55 crt.mask=1 crt.curvature=50
report+=" overrides_edge"
# Phosphor colors says nothing on the title: it is waited for in the file.
for row_env in "overrides_chosen env QVR1_SCREEN=crt QVR1_UPSCALER=nearest" "overrides_plain"; do
  read -r -a words <<<"$row_env"
  overrides_user "${words[0]}"
  start "${words[@]}" --
  click_game
  keys Right c Return
  wait_for 5 "windows.ini to hold the Raw colours" ini_has screen=0
  click_game
  keys Right u Return
  wait_for 5 "the title to say 'fullscreen scaling: pixel sharp'" title_has "fullscreen scaling: pixel sharp"
  quit
  ini_holds screen=0 upscaler=0 crt.preset=0
  report+=" ${words[0]}"
done
# The settings window shows the aspect and level edge given for this start
# and saves its whole record: a change of the save-state slot there (by
# mouse) leaves windows.ini's aspect and edge as they were.
settings_tab=(363 75) slot_list=(462 348) slot_2=(306 395) close_settings=(280 464)
user="$dir/user-overrides_window"
mkdir "$user"
printf '[GraphicsV1]\naspect=2\nedge=3\n' >"$user/windows.ini"
start overrides_window env QVR1_ASPECT=4:3 QVR1_WIDESCREEN_EDGE=bars --
keys Escape
sleep 0.5
click_at "${settings_tab[@]}"
click_at "${slot_list[@]}"
click_at "${slot_2[@]}"
wait_for 5 "windows.ini to hold the save-state slot" ini_has state_slot=1
click_at "${close_settings[@]}"
quit
ini_holds state_slot=1 aspect=2 edge=3
report+=" overrides_window"

echo "pending settings: each row said its refusal once or kept the user's own values, and kept what it should:$report"
