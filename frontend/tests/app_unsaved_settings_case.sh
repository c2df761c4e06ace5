#!/usr/bin/env bash
# What a user is told when a change cannot be kept, by real (XTEST) input
# under an X server of its own (xvfb_server.sh). One run of the program per row,
# each on a user folder of its own:
# - with windows.ini that cannot be written (a folder in its place, which
#   stops root as well as anyone): View > Level edge > Black bars, View >
#   Aspect ratio > 4:3, View > Upscaler > Nearest (fullscreen scaling),
#   View > Pixel aspect > Square pixels, Game > Controller rumble, F10 (with
#   QVR1_FRAMEGEN=force, so that it changes the setting) and Music > Disable
#   replacement music each say "settings not saved: ..." once on standard
#   error and in the title, and the title never keeps the command's own
#   words, which would say the change was made and kept;
# - Game > Test controller rumble (rumble on, no controller) writes its box
#   on standard error;
# - F9 with QVR1_FLIGHT_RECORDER=1 and a QVR1_FLIGHT_RECORDER_DIR under a
#   regular file names the recorder's folder and the reason, in the title
#   (the reason kept though the folder's name is long) and on standard
#   error; on a full disk (files limited to 100,000 bytes, the limit's
#   signal left to the program) it names the bundle's file and the reason,
#   and leaves no partial bundle;
# - Mods > Wren Wildwood Run with a stand-in of the other edition's program
#   beside the program: with a mod_registry.ini that cannot be written, the
#   refusal is on standard error before the other edition starts; after a
#   failed in-game save (files limited to 1 KiB, so saves/save.srm cannot be
#   written), the save box shows again, nothing is started, the title says
#   why, and Game > Quit ends with 13 after the box once more;
# - without that program and with a mod_registry.ini holding Wren=1 that
#   cannot be rewritten, the start-up check says once that the edition is
#   off for this run only, and Game > Change ROM... then starts this
#   edition on the chosen cartridge;
# - with windows.ini refused and no cartridge named, the cartridge chosen in
#   the start-up picker is said not yet remembered: where the other
#   edition then starts on it, this copy says before it ends that the change
#   is lost; where it does not (its program missing), the run goes on with
#   the change kept, and Quit stores it once the file can take it;
# - with the switch on in the key file of a user folder of over 1,100 bytes
#   that cannot be rewritten, Mods > Wren Wildwood Run says that the edition
#   stays on, with the file's whole name and the reason on standard error
#   and the reason kept in the title.
# Invoked as app_unsaved_settings_case.sh PROGRAM CARTRIDGE WORK; prints
# "SKIPPED: ..." when Xvfb, xauth, xdpyinfo or xdotool is missing. The case works in a
# folder of its own made under WORK and removed at the end.
set -uo pipefail
[ "$#" -eq 3 ] || { echo "usage: app_unsaved_settings_case.sh PROGRAM CARTRIDGE WORK" >&2; exit 2; }
exe=$1 cart=$2 work=$3

# The window helpers: xvfb_rerun, xdo, hold, wait_for, title, title_has,
# title_lacks, title_names, found_window, window_shown, click_game,
# wait_exit, keys, pick_in_picker, game_window, settings_case_environment,
# case_folder (dir, pid, case_cleanup).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun UNSAVED_INNER "$@"

case_folder "$work" app_unsaved_settings "unsaved settings"
restarted=""
case_cleanup() { [ -n "$restarted" ] && kill -9 "$restarted" 2>/dev/null; }

row=""
fail() {
  echo "unsaved settings ($row): $1" >&2
  [ -f "$log" ] && { echo "--- program log" >&2; cat "$log" >&2; }
  exit 1
}
log_has() { grep -qF -- "$1" "$log"; }

settings_case_environment
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256

# start ROW [PROGRAM] [VAR=value...]: a run of PROGRAM (the program by
# default) on the row's own user folder ($user, made by the caller).
start() {
  row=$1
  shift
  local program=$exe
  [ "$#" -gt 0 ] && [ "${1#*=}" = "$1" ] && { program=$1; shift; }
  log="$dir/$row.log"
  env QVR1_USER_DIR="$user" "$@" "$program" "$cart" >"$log" 2>&1 &
  pid=$!
  window_shown
  sleep 1
}
# Game > Quit (the last item).
quit() {
  click_game
  keys Up Return
  wait_exit "Game > Quit"
}
new_user() {
  user="$dir/user-$1"
  mkdir "$user"
}

# name|variables (comma-separated)|keys after a click on Game|the command's own words
rows=(
  "level_edge||Right e Down Return|level edge: bars"
  "aspect|QVR1_ASPECT=16:9|Right a Return|aspect changed to 4:3"
  "fullscreen_scaling||Right u Return|fullscreen scaling:"
  "square_pixels||Right p Down Return|square pixels"
  "rumble||Down Down Down Down Return|controller stomp haptics off"
  "smooth_animation|QVR1_FRAMEGEN=force|F10|smooth animation"
  "disable_music||Right Right Right d|replacement music disabled after restart"
)
report=""
for entry in "${rows[@]}"; do
  IFS='|' read -r name vars key_list words <<<"$entry"
  new_user "$name"
  mkdir "$user/windows.ini"
  refused_tail="/windows.ini is a directory; kept for this run"
  refused="settings not saved: $user$refused_tail"
  IFS=',' read -r -a env_vars <<<"$vars"
  start "$name" "${env_vars[@]}"
  before=$(count_in_log "$refused")
  if [ "$key_list" = F10 ]; then
    keys F10
  else
    click_game
    # shellcheck disable=SC2086
    keys $key_list
  fi
  wait_for 5 "the title to say '$refused' (its folder whole or cut)" \
    title_names "settings not saved: " "$user" "$refused_tail"
  sleep 0.5
  title_has "$words" && fail "the title keeps the command's words '$words': $(title)"
  after=$(count_in_log "$refused")
  [ "$((after - before))" = 1 ] || fail "standard error says '$refused' $((after - before)) times, not once"
  quit
  [ "$code" = 0 ] || fail "exit code $code after Quit, expected 0"
  report+=" $name"
done

# The rumble test's box, with no controller: on standard error.
new_user rumble_box
start rumble_box
click_game
keys t
wait_for 5 "the box on standard error" log_has "Controller rumble: Connect a game controller with rumble support"
keys Return
quit
report+=" rumble_box"

# F9: the recorder's folder cannot be made under a regular file.
new_user repro
: >"$dir/not-a-folder"
long=$(printf 'r%.0s' $(seq 1 200))
start repro QVR1_FLIGHT_RECORDER=1 "QVR1_FLIGHT_RECORDER_DIR=$dir/not-a-folder/$long"
keys F9
wait_for 5 "the repro failure on standard error" \
  log_has "repro failed: unable to create the flight recorder folder $dir/not-a-folder/$long: Not a directory"
wait_for 5 "the title to keep the reason" title_has ": Not a directory"
title_has "repro failed: unable to create the flight recorder folder" || fail "the title lost the words: $(title)"
quit
report+=" repro"

# F9 on a full disk: the snapshot the bundle begins with is larger than the
# files may grow (the log goes through a pipe, which the limit does not
# stop).
new_user repro_full
row=repro_full
log="$dir/$row.log"
QVR1_FLIGHT_RECORDER=1 QVR1_USER_DIR="$user" prlimit --fsize=100000 "$exe" "$cart" > >(cat >"$log") 2>&1 &
pid=$!
window_shown
sleep 1
keys F9
wait_for 5 "the repro failure on standard error" log_has "repro failed: unable to write repro bundle file "
grep -q "^repro failed: unable to write repro bundle file flight-recorder/capture-f[^ ]*\\.partial/anchor\\.snapshot (relative to $user): File too large$" "$log" ||
  fail "standard error does not name the bundle's file and the reason"
wait_for 5 "the title to keep the reason" title_has ": File too large"
[ -z "$(ls -A "$user/flight-recorder")" ] || fail "a partial bundle was left: $(ls -A "$user/flight-recorder")"
quit
[ "$code" = 0 ] || fail "exit code $code after Quit, expected 0"
report+=" repro_full"

# The edition switch: the program in a folder of its own beside a stand-in of
# the other edition's program, which records that it was started.
mkdir "$dir/bin"
ln "$exe" "$dir/bin/qvr1recomp" 2>/dev/null || cp "$exe" "$dir/bin/qvr1recomp"
printf '#!/bin/sh\nprintf "%%s QVR1_WREN=%%s\\n" "$*" "$QVR1_WREN" >"%s/sibling-args"\n' "$dir" >"$dir/bin/qvr1_wren_desktop"
chmod 755 "$dir/bin/qvr1_wren_desktop"

new_user edition_not_kept
mkdir "$user/mod_registry.ini"
start edition_not_kept "$dir/bin/qvr1recomp"
click_game
keys Right Right w
wait_exit "Mods > Wren Wildwood Run"
[ "$code" = 0 ] || fail "exit code $code after the switch, expected 0"
log_has "settings not saved: $user/mod_registry.ini is a directory; the edition switch holds for this start only" ||
  fail "standard error does not say the switch is not kept"
grep -q "QVR1_WREN=1" "$dir/sibling-args" 2>/dev/null || fail "the other edition was not started with the switch"
rm -f "$dir/sibling-args"
report+=" edition_not_kept"

# Files limited to 1 KiB: the in-game save of the test cartridge (2 KiB,
# written after 30 frames) fails, as on a full disk, whoever runs the test
# (the write fails rather than ending the program; the log goes through a
# pipe, which the limit does not stop).
new_user edition_failed_save
row=edition_failed_save
log="$dir/$row.log"
QVR1_USER_DIR="$user" prlimit --fsize=1024 "$dir/bin/qvr1recomp" "$cart" > >(cat >"$log") 2>&1 &
pid=$!
window_shown
wait_for 10 "the failed save's box" log_has "Unable to write in-game saves: "
sleep 0.5
keys Return
click_game
keys Right Right w
wait_for 5 "the save's box again" log_count "Unable to write in-game saves: " -ge 2
keys Return
wait_for 5 "the title to say why the other edition did not start" \
  title_has "the other edition was not started: the in-game save could not be written"
log_has "wren mod: the other edition was not started: the in-game save could not be written" ||
  fail "standard error does not say why the other edition did not start"
[ -e "$dir/sibling-args" ] && fail "the other edition was started after a failed in-game save"
[ -e "/proc/$pid" ] || fail "the running copy ended"
click_game
keys Up Return
wait_for 5 "the save's box at Quit" log_count "Unable to write in-game saves: " -ge 3
keys Return
wait_exit "Quit with the save failing"
[ "$code" = 13 ] || fail "exit code $code after Quit with the save failing, expected 13"
report+=" edition_failed_save"

# No cartridge named, windows.ini refused (a folder in its place) and the
# switch on: the cartridge chosen in the start-up picker (its full name typed
# and Return) is not yet remembered, and the other edition starts on it;
# this copy says that the change is lost before it ends (the other one
# waits for its folder until then).
# pick_at_start ROW: a run without a cartridge on $user, the cartridge's
# full name typed in the picker that opens.
pick_at_start() {
  row=$1
  log="$dir/$row.log"
  QVR1_USER_DIR="$user" "$dir/bin/qvr1recomp" >"$log" 2>&1 &
  pid=$!
  pick_in_picker "$cart"
}
# not_remembered: what the picker's choice says on $user.
not_remembered() {
  echo "the cartridge $cart is not yet remembered: settings not saved: $user/windows.ini is a directory; kept for this run"
}
new_user picker_edition
mkdir "$user/windows.ini"
printf 'Wren=1\n' >"$user/mod_registry.ini"
pick_at_start picker_edition
wait_exit "the other edition's start"
[ "$code" = 0 ] || fail "exit code $code after the other edition started, expected 0"
grep -q "^$cart QVR1_WREN=" "$dir/sibling-args" 2>/dev/null || fail "the other edition was not started on the cartridge"
rm -f "$dir/sibling-args"
log_has "$(not_remembered)" || fail "standard error does not say the cartridge is not yet remembered"
log_count "settings not saved: $user/windows.ini is a directory; the changes kept for this run are lost" = 1 ||
  fail "the end of the run does not say once that the kept change is lost"
report+=" picker_edition"

# The other edition's program gone, the switch on in a key file that cannot
# be rewritten (files limited to 4 bytes; the cartridge without battery RAM
# writes no in-game save): the start-up check says once that the edition is
# off for this run only, and Change ROM (by its mnemonic, which moves the
# highlight there as Controller rumble shares it, and Return; a typed name and
# Return in the picker, which opens in the cartridge's folder) starts this
# edition, which takes the folder over.
rm -f "$dir/bin/qvr1_wren_desktop"
new_user change_rom
printf 'Wren=1\n' >"$user/mod_registry.ini"
row=change_rom
log="$dir/$row.log"
no_ram_cart="$(dirname "$cart")/tone_cart_no_ram.sfc"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$no_ram_cart" | cut -d' ' -f1) QVR1_USER_DIR="$user" \
  prlimit --fsize=4 "$dir/bin/qvr1recomp" "$no_ram_cart" > >(cat >"$log") 2>&1 &
pid=$!
window_shown
sleep 1
log_count "wren mod: " = 1 || fail "the start-up check did not say its line once"
log_has "wren mod: Wren Wildwood Run off for this run only: qvr1_wren_desktop not found next to this executable, and the switch could not be kept off (settings not saved: " ||
  fail "the start-up check does not say the switch could not be kept"
click_game
keys r Return
sleep 0.5
keys ctrl+a
xdo type --delay 30 "$(basename "$no_ram_cart")"
sleep 0.3
keys Return
wait_exit "Change ROM"
[ "$code" = 0 ] || fail "exit code $code after Change ROM, expected 0"
log_has "change rom: could not start" && fail "Change ROM tried the other edition's program"
# Staying on this edition is no switch: the key file that cannot be
# rewritten is said as still naming the other edition.
grep -q "^change rom: settings not saved: .*mod_registry\.ini.*; the key file still names Wren Wildwood Run$" "$log" ||
  fail "Change ROM does not say that the key file still names the other edition"
log_has "the edition switch holds" && fail "Change ROM speaks of a switch the user did not make"
for ((i = 0; i < 100; i++)); do
  restarted=$(pgrep -f "^$dir/bin/qvr1recomp $no_ram_cart\$" | head -n 1)
  [ -n "$restarted" ] && break
  sleep 0.1
done
[ -n "$restarted" ] || fail "Change ROM started no copy of this edition"
kill "$restarted"
for ((i = 0; i < 100; i++)); do [ -e "/proc/$restarted" ] || break; sleep 0.1; done
restarted=""
[ "$(cat "$user/mod_registry.ini")" = "Wren=1" ] || fail "the key file changed"
report+=" change_rom"

# Without the other edition's program the run goes on after the start-up
# check, its refused change kept: the file given back, Quit stores it.
new_user picker_goes_on
mkdir "$user/windows.ini"
printf 'Wren=1\n' >"$user/mod_registry.ini"
pick_at_start picker_goes_on
wait_for 20 "the game's window" game_window
xdo windowfocus --sync "$window" 2>/dev/null || true
sleep 1
log_has "$(not_remembered)" || fail "standard error does not say the cartridge is not yet remembered"
log_has "settings saved" && fail "the start-up check made the end of the run's attempt in a run that goes on"
log_has "are lost" && fail "the start-up check dropped the kept change of a run that goes on"
rmdir "$user/windows.ini"
quit
[ "$code" = 0 ] || fail "exit code $code after Quit, expected 0"
log_count "settings saved: $user/windows.ini holds the changes kept for this run" = 1 ||
  fail "Quit does not say once that windows.ini holds the kept change"
grep -qxF "QVR1=$cart" "$user/windows.ini" || fail "windows.ini does not remember the cartridge"
report+=" picker_goes_on"

# The switch on in the key file of a user folder of over 1,100 bytes, this
# edition forced for the start (QVR1_WREN=0), files limited to 4 bytes:
# Mods > Wren Wildwood Run, which only switches the edition off, says on
# standard error that it stays on with the key file's whole name and the
# reason, and the title keeps the reason, the folder's name cut instead.
row=edition_stays_on
user="$dir/user-$row"
while [ "${#user}" -lt 1102 ]; do user+="/$(printf 'n%.0s' {1..200})"; done
mkdir -p "$user"
printf 'Wren=1\n' >"$user/mod_registry.ini"
log="$dir/$row.log"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$no_ram_cart" | cut -d' ' -f1) QVR1_USER_DIR="$user" QVR1_WREN=0 \
  prlimit --fsize=4 "$dir/bin/qvr1recomp" "$no_ram_cart" > >(cat >"$log") 2>&1 &
pid=$!
window_shown
sleep 1
click_game
keys Right Right w
wait_for 5 "the refusal on standard error" log_has "; Wren Wildwood Run stays on"
log_has "settings not saved: cannot write $user/mod_registry.ini: File too large; Wren Wildwood Run stays on" ||
  fail "standard error does not say the whole name and the reason"
wait_for 5 "the title to keep the words and the reason, the folder cut" title_names \
  "settings not saved: cannot write " "$user" "/mod_registry.ini: File too large; Wren Wildwood Run stays on"
[ "$(cat "$user/mod_registry.ini")" = "Wren=1" ] || fail "the key file changed"
quit
report+=" edition_stays_on"

echo "unsaved settings: each row said so on standard error and in the title:$report"
