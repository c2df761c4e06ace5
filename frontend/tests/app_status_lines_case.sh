#!/usr/bin/env bash
# What the status line (shown in the title) says of a long name, by real
# (XTEST) input under an X server of its own (xvfb_server.sh). One run of
# the program per row, each on a user folder of its own; standard error
# holds each line whole, the title the reason whole and every cut marked:
# - wram_dump: QVR1_WRAM_DUMP=100-101 at a path of 223 bytes, files limited
#   to 64 KiB (a full disk to the writer): "WRAM dump failed: ... cannot
#   write <the path's head>...: File too large";
# - repro_long: F9 with a recorder folder of 200 characters names the
#   bundle it made, "repro: <the folder's head>.../capture-...", its own
#   name whole;
# - repro_cut_char: F9 with a recorder folder whose name ends in the first
#   two bytes of a three-byte character (E2 80), under a regular file: the
#   title shows the name as it came, "rec-" and one U+FFFD, then ": Not a
#   directory", and marks no cut;
# - settings_long: a user folder of 228 bytes whose windows.ini is a folder
#   gives the start's line the reason a short one gives, "... is a
#   directory: defaults are in use and settings are not saved", the folder
#   cut and marked;
# - not_remembered_N: no cartridge named, the cartridge (one without
#   battery RAM) kept in a user folder of N = 100, 150 and 200 bytes and
#   chosen in the start-up picker (its full name typed, Return), windows.ini
#   not writable (files limited to 4 bytes): the start's line says "the
#   cartridge <the folder's head>.../tone_cart_no_ram.sfc is not yet
#   remembered: settings not saved: cannot write <the folder's
#   head>.../windows.ini: File too large; kept for this run ...", the
#   folder named in the cartridge's path no place of the folder's own name:
#   every word between the two names stays;
# - not_remembered_link: the same with windows.ini a link to a missing file
#   of 202 bytes (no limit on files): the line names the cartridge, then
#   "cannot follow the link <the folder's head>.../windows.ini: what it names
#   (<the target's head>.../windows.ini) does not exist; kept for this run
#   ...", each name cut, every word whole;
# - not_remembered_long_link: the same in a user folder of 3,000 bytes with
#   a target of 1,500 (started there, the cartridge's own name typed: the
#   picker opens in the folder the program was started in): standard error has the line whole, the title says
#   "does not exist; kept for this run ..." with each name cut;
# - wram_relative: QVR1_WRAM_DUMP_PATH=d in a user folder of 200 bytes,
#   files limited to 64 KiB: "... cannot write d (relative to <the folder's
#   head>...): File too large";
# - repro_relative: F9 with QVR1_FLIGHT_RECORDER_DIR=p/rec-<200 bytes> in a
#   user folder of 60 bytes, p made a regular file once the window shows:
#   "repro failed: unable to create the flight recorder folder <the
#   recorder's head>... (relative to <the folder's head>...): Not a
#   directory", never the folder's last part joined to the recorder's name.
# Invoked as app_status_lines_case.sh PROGRAM CARTRIDGE WORK; prints
# "SKIPPED: ..." when Xvfb, xauth, xdpyinfo or xdotool is missing. The case
# works in a folder of its own made under WORK and removed at the end.
set -uo pipefail
[ "$#" -eq 3 ] || { echo "usage: app_status_lines_case.sh PROGRAM CARTRIDGE WORK" >&2; exit 2; }
exe=$1 cart=$2 work=$3

# The window helpers: xvfb_rerun, xdo, wait_for, title, title_has,
# title_lacks, title_names, found_window, window_shown, click_game,
# wait_exit, keys, pick_in_picker, game_window, settings_case_environment,
# menu_quit, user_run, case_folder (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun STATUS_LINES_INNER "$@"

case_folder "$work" app_status_lines "status lines"
settings_case_environment
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256

row=""
fail() {
  echo "status lines ($row): $1" >&2
  [ -f "$log" ] && { echo "--- program log" >&2; grep -av '^listing check\|^mend \|^host call\|^call by index' "$log" >&2; }
  exit 1
}
log_has() { grep -aqF -- "$1" "$log"; }
# start ROW [PREFIX...] --: a run of the program on the row's user folder
# ($user, made by the caller), after the PREFIX words.
start() {
  row=$1
  shift
  user_run "$@"
}
# padded HEAD LENGTH: HEAD followed by as many x as make LENGTH bytes.
padded() { local text=$1; while [ "${#text}" -lt "$2" ]; do text+=x; done; printf '%s' "$text"; }
# nested HEAD LENGTH: HEAD followed by "/" and folder names of up to 250 x,
# LENGTH bytes in all (a name longer than one folder name may be).
nested() {
  local text=$1 part
  while [ "${#text}" -lt "$2" ]; do
    part=$(($2 - ${#text} - 1))
    [ "$part" -gt 250 ] && part=$((part - 250 == 1 ? 249 : 250))
    text+=/$(printf "%${part}s" "" | tr ' ' x)
  done
  printf '%s' "$text"
}
report=""

# A dump that cannot be written at a long path.
row=wram_dump
user="$dir/user-wram"
mkdir "$user"
path=$(padded "$dir/full-" 223)
start wram_dump env QVR1_WRAM_DUMP=100-101 "QVR1_WRAM_DUMP_PATH=$path" prlimit --fsize=65536 --
words="WRAM dump failed: unable to write WRAM dump payload: cannot write "
wait_for 10 "the dump's failure on standard error" log_has "$words$path: File too large"
wait_for 5 "the title to say why the dump failed" title_names "$words" "$path" ": File too large"
title_has "$path" && fail "the title holds the whole path, which does not fit the status line: $(title)"
menu_quit
report+=" wram_dump"

# F9's bundle in a recorder folder of 200 characters.
user="$dir/user-repro_long"
mkdir "$user"
folder=$(padded "$user/R" $((${#user} + 200)))
start repro_long env QVR1_FLIGHT_RECORDER=1 "QVR1_FLIGHT_RECORDER_DIR=$folder" --
keys F9
wait_for 10 "the bundle on standard error" log_has "repro: $folder/capture-f"
bundle=$(grep -a "^repro: " "$log" | head -n 1)
bundle=${bundle##*/}
[ -d "$folder/$bundle" ] || fail "standard error names no bundle that was made: $bundle"
wait_for 5 "the title to name the bundle" title_names "repro: " "$folder" "/$bundle"
menu_quit
report+=" repro_long"

# F9 failing on a name that ends inside a character.
user="$dir/user-repro_cut_char"
mkdir "$user"
: >"$user/p"
start repro_cut_char env QVR1_FLIGHT_RECORDER=1 "QVR1_FLIGHT_RECORDER_DIR=$user/p/rec-"$'\xe2\x80' --
keys F9
wait_for 10 "the failure on standard error" \
  log_has "repro failed: unable to create the flight recorder folder $user/p/rec-"$'\xe2\x80'": Not a directory"
wait_for 5 "the title to say why" title_has "/p/rec-"$'\xef\xbf\xbd'": Not a directory"
title_has "rec-..." && fail "the title marks a cut where none was made: $(title)"
menu_quit
report+=" repro_cut_char"

# The settings file a folder, in a short and in a long user folder: one
# reason.
for length in short long; do
  if [ "$length" = short ]; then user="$dir/user-short"; else user=$(padded "$dir/user-long-" 228); fi
  mkdir -p "$user/windows.ini"
  start "settings_$length" --
  words="settings file "
  tail="/windows.ini is a directory: defaults are in use and settings are not saved"
  wait_for 5 "the title to say why windows.ini is not used" title_names "$words" "$user" "$tail"
  [ "$length" = long ] && title_has "$user" && fail "the title holds the whole folder, which does not fit: $(title)"
  menu_quit
  report+=" settings_$length"
done

# The cartridge chosen in the start-up picker inside the user folder, with
# windows.ini refused.
no_ram_cart="$(dirname "$cart")/tone_cart_no_ram.sfc"
no_ram_sha=$(sha256sum "$no_ram_cart" | cut -d' ' -f1) || exit 2
remembered_words=" is not yet remembered: settings not saved: cannot write "
kept_tail="/windows.ini: File too large; kept for this run and saved with the next change that can be"
for length in 100 150 200; do
  row="not_remembered_$length"
  user=$(padded "$dir/user-remembered-" "$length")
  mkdir "$user"
  cp "$no_ram_cart" "$user/"
  picked="$user/tone_cart_no_ram.sfc"
  log="$dir/$row.log"
  QVR1_ALLOW_ROM_SHA256=$no_ram_sha QVR1_USER_DIR="$user" prlimit --fsize=4 "$exe" > >(cat >"$log") 2>&1 &
  pid=$!
  pick_in_picker "$picked"
  wait_for 20 "the game's window" game_window
  wait_for 10 "the refusal on standard error" log_has "the cartridge $picked$remembered_words$user$kept_tail"
  # The cartridge's path cut in its folder, its own name kept; the words up
  # to the settings file whole; the settings file's folder cut, its name and
  # the reason whole.
  wait_for 5 "the title to say the cartridge is not yet remembered" \
    title_names "the cartridge " "$user" "/tone_cart_no_ram.sfc$remembered_words"
  title_names "$remembered_words" "$user" "$kept_tail" || fail "the title does not say why: $(title)"
  title_has "$user/" && fail "the title holds the whole folder, which does not fit: $(title)"
  menu_quit
  report+=" $row"
done

# The cartridge chosen in the start-up picker while windows.ini is a link
# to a file that does not exist.
row=not_remembered_link
user=$(padded "$dir/user-link-" $((${#dir} + 20)))
mkdir "$user"
cp "$no_ram_cart" "$user/"
picked="$user/tone_cart_no_ram.sfc"
target_folder=$(padded "/media/me/SyncDrive/Settings/" $((202 - 12)))
ln -s "$target_folder/windows.ini" "$user/windows.ini"
log="$dir/$row.log"
QVR1_ALLOW_ROM_SHA256=$no_ram_sha QVR1_USER_DIR="$user" "$exe" > >(cat >"$log") 2>&1 &
pid=$!
pick_in_picker "$picked"
wait_for 20 "the game's window" game_window
link_words=" is not yet remembered: settings not saved: cannot follow the link "
target_words="/windows.ini: what it names ("
link_tail="/windows.ini) does not exist; kept for this run and saved with the next change that can be"
wait_for 10 "the refusal on standard error" \
  log_has "the cartridge $picked$link_words$user$target_words$target_folder$link_tail"
wait_for 5 "the title to name the cartridge" title_names "the cartridge " "$user" "/tone_cart_no_ram.sfc$link_words"
title_names "$link_words" "$user" "$target_words" || fail "the title does not name the link: $(title)"
title_names "$target_words" "$target_folder" "$link_tail" || fail "the title does not say why: $(title)"
menu_quit
report+=" $row"

# The same in a user folder of 3,000 bytes with a target of 1,500.
row=not_remembered_long_link
user=$(nested "$dir/user-long-link" 3000)
mkdir -p "$user"
cp "$no_ram_cart" "$user/"
picked="$user/tone_cart_no_ram.sfc"
target_folder=$(nested "/media/me/SyncDrive/Settings" $((1500 - 12)))
ln -s "$target_folder/windows.ini" "$user/windows.ini"
log="$dir/$row.log"
(cd "$user" && QVR1_ALLOW_ROM_SHA256=$no_ram_sha QVR1_USER_DIR="$user" exec "$exe") > >(cat >"$log") 2>&1 &
pid=$!
pick_in_picker tone_cart_no_ram.sfc
wait_for 20 "the game's window" game_window
wait_for 10 "the refusal on standard error" \
  log_has "the cartridge $picked$link_words$user$target_words$target_folder$link_tail"
wait_for 5 "the title to say why" title_names "$target_words" "$target_folder" "$link_tail"
title_names "the cartridge " "$user" "/tone_cart_no_ram.sfc$link_words" || fail "the title does not name the cartridge: $(title)"
title_names "$link_words" "$user" "$target_words" || fail "the title does not name the link: $(title)"
menu_quit
report+=" $row"

# A dump's later failure at a relative name in a long user folder.
row=wram_relative
user=$(padded "$dir/user-wram-relative-" 200)
mkdir "$user"
start wram_relative env QVR1_WRAM_DUMP=100-101 QVR1_WRAM_DUMP_PATH=d prlimit --fsize=65536 --
words="WRAM dump failed: unable to write WRAM dump payload: cannot write d (relative to "
wait_for 10 "the dump's failure on standard error" log_has "$words$user): File too large"
wait_for 5 "the title to say why the dump failed" title_names "$words" "$user" "): File too large"
menu_quit
report+=" wram_relative"

# F9 failing at a long relative recorder folder.
user=$(padded "$dir/user-repro-relative-" $((${#dir} + 60)))
mkdir "$user"
recorder=$(padded "p/rec-" 206)
start repro_relative env QVR1_FLIGHT_RECORDER=1 "QVR1_FLIGHT_RECORDER_DIR=$recorder" --
rm -rf "${user:?}/p"
: >"$user/p"
keys F9
words="repro failed: unable to create the flight recorder folder "
wait_for 10 "the failure on standard error" log_has "$words$recorder (relative to $user): Not a directory"
wait_for 5 "the title to say where the folder was looked for" title_names "$words" "$recorder" " (relative to "
title_names " (relative to " "$user" "): Not a directory" || fail "the title does not say why: $(title)"
menu_quit
report+=" repro_relative"

echo "status lines: each line kept its reason and marked its cuts:$report"
