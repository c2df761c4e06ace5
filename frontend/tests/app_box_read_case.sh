#!/usr/bin/env bash
# A box read by keys, by real (XTEST) input under an X server of its own
# (xvfb_server.sh) with a 640x480 screen, checked by what the window draws
# (ImageMagick's import and compare). One run of the program per case
# (wram's and notice's two):
#   wram   "WRAM dump setup failed" over the game window (QVR1_WRAM_DUMP_PATH
#          the relative name nodir/d in a user folder of about 1,500 bytes);
#          then, in a second run, a box whose words alone are too long for
#          the screen: the "Music pack" box of an archive whose track's name
#          has 6,000 bytes and whose bytes fail their check, the archive
#          reader's message, which quotes the name;
#   saves  "Unable to write in-game saves" over the game window (a user
#          folder of about 3,000 bytes whose "saves" is a file);
#   savelink the same, saves/save.srm a link to a missing
#          /media/me/SyncDrive/Saves/QVR1Recomp/save.srm in a user folder of
#          about 1,000 bytes;
#   savechain the same, saves/save.srm a link to mid.srm, a link to a
#          missing /media/me/SyncDrive/... of 4,000 bytes (the short target
#          and the long end cut as one name);
#   state  the box of a missing QVR1_SAVESTATE_INPUT of about 3,000 bytes,
#          before the game window (a window of its own);
#   rom    "Unsupported QVR1 ROM" for a 3-byte cartridge of a path of about
#          3,000 bytes, before the game window;
#   notice the user folder's notice, before the game window, QVR1_USER_DIR
#          a link to a missing target of about 1,500 bytes, then (a second
#          run) of about 4,000;
#   music  the "Music pack" boxes of an archive imported by the Music menu
#          in a user folder of about 1,500 bytes whose music-packs is a
#          regular file, then a link to a link to a missing target of about
#          1,000 bytes (named where the chain ends); then, music-packs gone,
#          of an archive whose member's name has 20,000 bytes and whose
#          bytes fail their check, the reader's words whole, which scroll.
#   Where the box draws a scroll bar (it must for wram's second; the others
#   must fit once their names are cut, and draw none) Down and End scroll
#   its text, Page Down 30 times (100 for the member's name of 20,000
#   bytes) and Ctrl+End show what End shows (the end), Ctrl+Home, Home
#   and Page Up as often what it showed first, Up scrolls back from the end;
#   a box drawn without one shows the same after each of these keys. Return
#   then closes the box as its OK does (exit 20, the game's Alt+F4 and the
#   failed final save's box after saves', savelink's and savechain's with
#   13, exit 2 for rom; after notice's and the "Music pack" boxes the game
#   runs on and Game > Quit ends it with 0).
#   narrow The game window resized to 150 pixels (narrower than a box's
#          least width): the rumble box (Game > Test controller rumble, no
#          controller) lies inside it, its frame's left and right edges 10
#          pixels from the window's; Return closes it.
# Invoked as app_box_read_case.sh PROGRAM CARTRIDGE WORK CASE; prints
# "SKIPPED: ..." when a program the X server, the keys or the pictures need
# is missing. The case works in a folder of its own made under WORK and
# removed at the end.
set -uo pipefail
case "$#:${4:-}" in
  4:wram | 4:saves | 4:savelink | 4:savechain | 4:state | 4:rom | 4:notice | 4:music | 4:narrow) ;;
  *) echo "usage: app_box_read_case.sh PROGRAM CARTRIDGE WORK wram|saves|savelink|savechain|state|rom|notice|music|narrow" >&2
     exit 2 ;;
esac
exe=$1 cart=$2 work=$3 mode=$4

# The window helpers: xvfb_rerun, xdo, wait_for, found_window,
# window_shown, click_game, wait_exit, case_environment, menu_quit,
# case_folder (dir, pid, log, fail).
xvfb_screen=640x480x24
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun BOX_READ_INNER "$@"
tools_check import compare convert

case_folder "$work" app_box_read "box read ($mode)"
log_has() { grep -qF -- "$1" "$log"; }
case_environment
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
export QVR1_USER_DIR="$dir/user"
mkdir "$dir/user"
# long_folder BYTES: a folder of about that many bytes made under the
# case's folder (names of 15 characters), its name in folder.
long_folder() {
  folder="$dir/long"
  local i=0
  while [ ${#folder} -lt "$1" ]; do
    folder="$folder/folder-$(printf %08d "$i")"
    i=$((i + 1))
  done
  mkdir -p "$folder" || exit 2
}

# The window's picture in $dir/NAME.png; same A B: the two drawn alike,
# pixel for pixel.
# A program that ended fails the case: import, given a window that is
# gone, may wait for one to be chosen by a click, and has 10 s.
shot() {
  sleep 0.4
  [ -e "/proc/$pid" ] || fail "the program ended before the picture $1 was taken"
  timeout 10 import -window "$window" "$dir/$1.png" || fail "import could not take the window's picture $1"
}
same() { [ "$(compare -metric AE "$dir/$1.png" "$dir/$2.png" null: 2>&1)" = 0 ]; }
# keys KEY...: each key typed, 0.05 s after the one before (xdotool's names).
keys() { local k; for k in "$@"; do xdo key "$k"; sleep 0.05; done; }
times() { local n=$1 i out=(); shift; for ((i = 0; i < n; i++)); do out+=("$@"); done; echo "${out[@]}"; }
# scroll_bar NAME: the pixels of the scroll bar's grab (#4F4F4F) in the picture.
scroll_bar() {
  convert "$dir/$1.png" -fill black +opaque '#4F4F4F' -fill white -opaque '#4F4F4F' -format '%[fx:int(mean*w*h+0.5)]' info:
}

# reads WHAT MUST [PAGES]: the box's text read by keys (see above); MUST 1
# where the box must scroll, 0 where it must fit (its reason and OK on the
# screen without scrolling); PAGES the Page Down and Page Up presses that
# must reach either end (30 when not given).
reads() {
  local what=$1 must=$2 pages=${3:-30}
  shot top
  if [ "$(scroll_bar top)" -gt 0 ]; then
    [ "$must" = 0 ] && fail "$what draws a scroll bar on a 640x480 screen: its text does not fit (picture top)"
    keys Down
    shot down
    same top down && fail "Down did not scroll the text of $what"
    keys End
    shot end
    same top end && fail "End did not scroll the text of $what"
    same down end && fail "End scrolled the text of $what no further than Down"
    keys ctrl+Home
    shot ctrl_home
    same top ctrl_home || fail "Ctrl+Home did not bring the text of $what back to its top"
    # shellcheck disable=SC2046
    keys $(times "$pages" Next)
    shot page_down
    same end page_down || fail "Page Down $pages times did not show the end of $what as End does"
    keys Up
    shot up
    same end up && fail "Up at the end of $what did not scroll back"
    # shellcheck disable=SC2046
    keys $(times "$pages" Prior)
    shot page_up
    same top page_up || fail "Page Up $pages times did not bring the text of $what back to its top"
    keys ctrl+End
    shot ctrl_end
    same end ctrl_end || fail "Ctrl+End did not show the end of $what as End does"
    keys Home
    shot home
    same top home || fail "Home did not bring the text of $what back to its top"
    scrolled=1
  else
    [ "$must" = 1 ] && fail "$what draws no scroll bar on a 640x480 screen (picture top)"
    keys Down Next End ctrl+End Up
    shot keys
    same top keys || fail "the scroll keys changed $what, whose text fits"
    scrolled=0
  fi
}

# pack KIND: $dir/packs/pack.zip, a track of 16 bytes, stored; for
# "words" under a name of 6,000 bytes, for "long" of 20,000 bytes, one of
# its bytes changed after its check sum was written; the name of the
# member into $dir/packs/member.
pack() {
  mkdir -p "$dir/packs"
  python3 - "$dir/packs/pack.zip" "$1" <<'PY' || exit 2
import sys, zipfile
path, kind = sys.argv[1], sys.argv[2]
name = "track-1.pcm"
if kind == "words":
    name = ("d" * 99 + "/") * 60 + "track-1.pcm"
elif kind == "long":
    name = ("A" * 99 + "/") * 199
    name += "A" * (20000 - len(name) - 12) + "/track-1.pcm"
with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as z:
    z.writestr(name, b"MSU1" + bytes(12))
open(path[: path.rindex("/")] + "/member", "w").write(name)
if kind != "track":
    data = bytearray(open(path, "rb").read())
    n = int.from_bytes(data[26:28], "little") + int.from_bytes(data[28:30], "little")
    data[30 + n + 8] ^= 0xFF
    open(path, "wb").write(bytes(data))
PY
}

case "$mode" in
  wram)
    long_folder 1500
    export QVR1_USER_DIR="$folder" QVR1_WRAM_DUMP=1-2 QVR1_WRAM_DUMP_PATH=nodir/d
    pack words
    title="WRAM dump setup failed"
    ;;
  saves)
    long_folder 3000
    export QVR1_USER_DIR="$folder/user"
    mkdir "$QVR1_USER_DIR" && : >"$QVR1_USER_DIR/saves" || exit 2
    title="Unable to write in-game saves"
    ;;
  savelink)
    long_folder 1000
    export QVR1_USER_DIR="$folder/user"
    mkdir -p "$QVR1_USER_DIR/saves" &&
      ln -s /media/me/SyncDrive/Saves/QVR1Recomp/save.srm "$QVR1_USER_DIR/saves/save.srm" || exit 2
    title="Unable to write in-game saves"
    ;;
  savechain)
    long_folder 1000
    export QVR1_USER_DIR="$folder/user"
    part=$(printf 'S%.0s' $(seq 199))
    end=/media/me/SyncDrive
    while [ ${#end} -lt 3791 ]; do end="$end/$part"; done
    end="$end/$(printf 'S%.0s' $(seq $((3990 - ${#end}))))/save.srm"
    [ ${#end} = 4000 ] || exit 2
    mkdir -p "$QVR1_USER_DIR/saves" && ln -s mid.srm "$QVR1_USER_DIR/saves/save.srm" &&
      ln -s "$end" "$QVR1_USER_DIR/saves/mid.srm" || exit 2
    title="Unable to write in-game saves"
    ;;
  notice)
    export QVR1_USER_DIR="$dir/user-link"
    rmdir "$dir/user"
    ln -s "/media/me/$(printf 'S%.0s' $(seq 1490))" "$QVR1_USER_DIR" || exit 2
    title="QVR1Recomp: The user folder"
    ;;
  music)
    long_folder 1500
    export QVR1_USER_DIR="$folder"
    pack track
    : >"$folder/music-packs"
    title="Music pack"
    ;;
  state)
    long_folder 3000
    export QVR1_SAVESTATE_INPUT="$folder/in.state"
    title="QVR1Recomp: Unable to load QVR1_SAVESTATE_INPUT"
    ;;
  rom)
    long_folder 3000
    head -c 3 /dev/zero >"$folder/bad.sfc"
    cart="$folder/bad.sfc"
    title="Unsupported QVR1 ROM"
    ;;
esac

if [ "$mode" = narrow ]; then
  "$exe" "$cart" >"$log" 2>&1 &
  pid=$!
  window_shown
  sleep 1
  xdo windowsize --sync "$window" 150 400 || fail "xdotool could not resize the window"
  sleep 1
  click_game
  xdo key t
  wait_for 5 "the rumble box" log_has "Connect a game controller"
  shot narrow
  # The box's frame (#464852) along the row through the middle of the
  # column at the window's middle, between the frame's top and bottom.
  read -r top bottom < <(convert "$dir/narrow.png" -crop 1x400+75+30 +repage txt:- |
    awk 'NR > 1 && /#464852/ { split($1, p, /[,:]/); y = p[2] + 30; if (!t) t = y; b = y } END { print t + 0, b + 0 }')
  [ "$bottom" -gt "$top" ] || fail "no box frame is drawn across the window's middle (picture narrow)"
  row=$(( (top + bottom) / 2 ))
  read -r left right < <(convert "$dir/narrow.png" -crop "150x1+0+$row" +repage txt:- |
    awk 'NR > 1 && /#464852/ { split($1, p, /[,:]/); if (l == "") l = p[1]; r = p[1] } END { print (l == "" ? -1 : l), (r == "" ? -1 : r) }')
  [ "$left" = 10 ] && [ "$right" = 139 ] ||
    fail "the box's frame runs from x $left to $right across the 150-pixel window, not from 10 to 139 (picture narrow)"
  xdo key Return
  sleep 0.5
  menu_quit
  echo "box read: over a game window 150 pixels wide the rumble box lay inside it, 10 pixels from its edges, and Return closed it"
  exit 0
fi

# import_box: Music > Choose MSU-1 music pack..., No (an archive), the
# archive's path typed in its picker and Return; waits for the "Music
# pack" box that says why it was not imported.
import_box() {
  local before
  before=$(count_in_log "Music pack: ")
  xdo mousemove --window "$window" --sync 400 300 || fail "xdotool could not move the pointer"
  xdo mousemove --window "$window" --sync 195 12 click 1 || fail "xdotool could not click on Music"
  sleep 0.5
  keys Down Return   # the question box
  sleep 0.4
  keys Tab space     # No: the archive picker
  sleep 0.6
  xdo type --delay 10 "$dir/packs/pack.zip"
  keys Return
  wait_for 10 "the box \"$title\"" log_count "Music pack: " -gt "$before"
  sleep 1
}

if [ "$mode" = music ]; then
  "$exe" "$cart" >"$log" 2>&1 &
  pid=$!
  window_shown
  sleep 1
  import_box
  log_has "Music pack: Cannot create private music directory $folder/music-packs: it is a regular file" ||
    fail "the first box does not say music-packs is a regular file"
  reads "\"$title\" of a regular file" 0
  xdo key Return
  sleep 0.5
  rm "$folder/music-packs"
  target="/media/me/$(printf 'S%.0s' $(seq 990))"
  ln -s mid "$folder/music-packs" && ln -s "$target" "$folder/mid" || exit 2
  import_box
  log_has "Music pack: Cannot create private music directory $folder/music-packs: it is a symbolic link to nothing: what it names (mid) leads to $target, which does not exist" ||
    fail "the second box does not say where the chain of links ends"
  reads "\"$title\" of a link to a link to nothing" 0
  xdo key Return
  sleep 0.5
  rm "$folder/music-packs" "$folder/mid"
  pack long
  import_box
  log_has "Music pack: Music extraction failed; partial folder was not selected: cannot read the member $(cat "$dir/packs/member") of the archive: CRC error" ||
    fail "the third box does not give the member's whole name and why it was not read"
  [ -e "$folder/music-packs" ] && fail "the failed import left $folder/music-packs"
  reads "\"$title\" of a member's name of 20,000 bytes" 1 100
  xdo key Return
  sleep 0.5
  menu_quit
  echo "box read: \"$title\" of music-packs a regular file, then a link to a link to nothing (named where the chain ends), fits a 640x480 screen: the scroll keys changed nothing; of a member of 20,000 bytes that fails its check, the member and why scrolled to its end and back; Return closed each"
  exit 0
fi

if [ "$mode" = notice ]; then
  # The start folder is the run's: the case's own.
  (cd "$dir" && exec "$exe" "$cart") >"$log" 2>&1 &
else
  "$exe" "$cart" >"$log" 2>&1 &
fi
pid=$!
wait_for 20 "the box \"$title\"" log_has "$title"
wait_for 10 "the box's window" found_window
xdo windowfocus --sync "$window" 2>/dev/null || true
sleep 1
reads "\"$title\"" 0
xdo key Return
case "$mode" in
  notice)
    log_has "does not exist" || fail "the notice does not say what the link names does not exist"
    sleep 1
    window_shown
    sleep 1
    menu_quit
    # Again with a target of about 4,000 bytes, whose words alone would not
    # fit: the box fits by cutting it.
    rm "$QVR1_USER_DIR" && ln -s "/media/me/$(printf 'S%.0s' $(seq 3990))" "$QVR1_USER_DIR" || exit 2
    (cd "$dir" && exec "$exe" "$cart") >"$log" 2>&1 &
    pid=$!
    wait_for 20 "the box \"$title\" of a target of 4,000 bytes" log_has "$title"
    wait_for 10 "the box's window" found_window
    xdo windowfocus --sync "$window" 2>/dev/null || true
    sleep 1
    reads "\"$title\" of a target of 4,000 bytes" 0
    xdo key Return
    sleep 1
    window_shown
    sleep 1
    menu_quit
    ;;
  saves | savelink | savechain)
    if [ "$mode" = savechain ]; then
      log_has "what it names (mid.srm) leads to $end, which does not exist" ||
        fail "the log does not say where the chain of save.srm ends"
    fi
    sleep 0.5
    [ -e "/proc/$pid" ] || fail "Return on the box ended the run"
    xdo key alt+F4
    wait_for 10 "the failed final save's box" log_count "Unable to write in-game saves" -ge 2
    sleep 0.5
    xdo key Return
    wait_exit "Return on the failed final save's box"
    [ "$code" = 13 ] || fail "exit code $code after the failed final save, expected 13"
    ;;
  rom)
    wait_exit "Return on the box"
    [ "$code" = 2 ] || fail "exit code $code after Return on the box, expected 2"
    ;;
  wram)
    wait_exit "Return on the box"
    [ "$code" = 20 ] || fail "exit code $code after Return on the box, expected 20"
    # The second run: a box whose words alone are too long for the screen.
    unset QVR1_WRAM_DUMP QVR1_WRAM_DUMP_PATH
    first=$title title="Music pack"
    "$exe" "$cart" >"$log" 2>&1 &
    pid=$!
    window_shown
    sleep 1
    import_box
    log_has ".pcm of the archive: " || fail "the box is not the archive reader's message about the track"
    reads "\"$title\" of a reader's message of 6,000 bytes" 1
    xdo key Return
    sleep 0.5
    menu_quit
    echo "box read: \"$first\" fits a 640x480 screen: the scroll keys changed nothing; Return closed it (exit 20); \"$title\" of a reader's message of 6,000 bytes scrolled to its end and back by Down, End, Page Down, Ctrl+End, Up, Page Up, Home and Ctrl+Home; Return closed it"
    exit 0
    ;;
  *)
    wait_exit "Return on the box"
    [ "$code" = 20 ] || fail "exit code $code after Return on the box, expected 20"
    ;;
esac
if [ "$scrolled" = 1 ]; then
  echo "box read: \"$title\" on a 640x480 screen scrolled to its end and back by Down, End, Page Down, Ctrl+End, Up, Page Up, Home and Ctrl+Home; Return closed it (exit $code)"
else
  echo "box read: \"$title\" fits a 640x480 screen: the scroll keys changed nothing; Return closed it (exit $code)"
fi
