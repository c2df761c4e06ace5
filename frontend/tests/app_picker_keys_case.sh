#!/usr/bin/env bash
# A picker's list by keys, by real (XTEST) input under an X server of its
# own (xvfb_server.sh), checked by what the window draws (ImageMagick's
# import) and by what Return opens: the cartridge picker (Game > Change
# ROM...) over a game window of 1197 x 697, whose UI scale gives the font a
# height of no whole number of pixels.
#   list_view  In a folder of 60 files and one of 500 (f001.sfc ... each of
#              as many bytes as its number): a click on a row near the top,
#              then End, and a click there, then Home and Page Down four
#              times, 3 times each: the chosen row's band is drawn whole inside the
#              list's frame (list background between the band and the frame
#              above and below it, the band as high as the clicked row's),
#              and Return opens that row (the program refuses the file on
#              standard error with its size: the last row after End, one
#              past the fifth after Page Down). Then in a game window 399
#              pixels wide (rows 18 pixels apart) at heights of 246 to 462,
#              and in the start-up picker's own window: Tab, Home and Page
#              Down, and End and Up onto the top row, draw the chosen row
#              whole at the list's lower and upper edges, and so does the
#              game window made 37 pixels lower after Page Down.
#   list_keys  The keys of the standard open dialog in the cartridge picker,
#              the music archive picker and the start-up picker (a window of
#              its own, no cartridge given): Tab, Shift+Tab, letters and
#              BackSpace, twice each. Among a0.sfc, B1.sfc, b2.sfc, c0.sfc
#              (10 to 13 bytes; c0.sfcx, 14, opens when named) Tab, b, b
#              and Return open b2.sfc, Tab, c, Shift+Tab, End, x and Return
#              open c0.sfcx (the letter typed nothing into the name field,
#              which had the keys again), and from the folder sub (entered
#              by its name typed at once) Tab, BackSpace, Shift+Tab, a0.sfc
#              and Return open a0.sfc of the folder above. Tab goes through
#              every control: Tab, Tab (the file type), Down (All files),
#              Shift+Tab, End, Up and Return open c0.sfcx (the row above
#              cart.sfc, c0.sfc of the cartridges alone); a0.sfc typed, Tab x3
#              (Open) and Space open it; from sub, Tab x5 (Up), Return, Tab
#              (the name field), a0.sfc and Return open a0.sfc above; Tab x4
#              (Cancel) and Return close the picker (the next r opens it
#              again). Among the archives
#              a.zip and bb.zip (no archives) and b.zip (one with no track) Tab,
#              b and Return, and Tab, b, b and Return, open b.zip and bb.zip
#              (refused as they are). In the start-up picker, started in the
#              folder sub, Tab, BackSpace, Shift+Tab, cart.sfc and Return,
#              Tab, BackSpace, c, c and Return, and Shift+Tab (Up), Return,
#              Tab, cart.sfc and Return open the cartridge: the game's
#              window opens; and so, started in a folder of names in
#              several scripts (zz, Łódź, łąka, Ωmega, ωx, жук, U+1F600 a,
#              a byte that is not UTF-8 and a cut 4-byte sequence, each of a
#              byte, and the cartridge as Жар.sfc and U+1F601 b.sfc), do
#              Tab, ж (the first name starting with ж or Ж) and Return, and
#              Tab, U+1F601 (only a name starting with that character) and
#              Return; and, started in a folder of e + U+0301 + cole (written
#              decomposed), écran, Élan, etude, Σx and zz, where the
#              cartridge is the decomposed école and Σx, do Tab, é and
#              Return, and Tab, ς (final sigma) and Return. Each of those
#              letters is typed by its key on a key map that has it (the
#              Russian, French and Greek layouts, U+1F601 on a spare key of
#              the US one), set before the run starts.
#   pointer    The keys' row and the pointer's, in the folder of 60 files:
#              in the cartridge picker and in the start-up picker, with the
#              pointer resting over a row of the list, Tab and End draw one
#              band in the chosen row's colour (#414150) and no row lit;
#              the pointer moved a little lights the row under it in a
#              colour of its own (#2E2F38), the chosen row's band staying
#              alone in its colour; the pointer moved out of the start-up
#              picker's window lights no row, and neither does one warped
#              out of it (no device input, so SDL's desktop-wide position
#              stays where the wheel last turned) after the wheel turned
#              over a row and lit it. That window asks for a least
#              height (WM_NORMAL_HINTS) below its own, and made 100 pixels
#              high it still draws the chosen row whole after Home, the
#              list's background above and below its band.
#   pointer_back  A pointer that comes back to the list, in the folder of 60
#              files, in the cartridge picker and in the start-up picker:
#              the pointer moved over the list lights its row; after Tab
#              and End (no row lit), the pointer moved out of the window,
#              Up (the chosen row moves), and the pointer back onto a row
#              in one jump (a warp: SDL gives the first motion in the window
#              no relative motion), that row lights; Up again (no row lit,
#              the pointer resting), another program's window (xlogo) shown
#              over the resting pointer and closed, and the window made 30
#              pixels lower so that a frame drawn after the pointer was
#              given back is seen: no row is lit. With WM "wm", the same
#              under openbox.
# Invoked as app_picker_keys_case.sh PROGRAM CARTRIDGE WORK MODE [wm]; prints
# "SKIPPED: ..." when Xvfb, xauth, xdpyinfo, xdotool or ImageMagick (for
# pointer xprop too, for pointer_back xlogo, and openbox with wm, for
# list_keys setxkbmap and xmodmap) is missing. The case works in a folder of
# its own made under WORK and removed at the end.
set -uo pipefail
case "$#:${4:-}:${5:-}" in
  4:list_view: | 4:list_keys: | 4:pointer: | 4:pointer_back: | 5:pointer_back:wm) ;;
  *) echo "usage: app_picker_keys_case.sh PROGRAM CARTRIDGE WORK list_view|list_keys|pointer|pointer_back [wm]" >&2; exit 2 ;;
esac
exe=$1 cart=$2 work=$3 mode=$4 wm=${5:-}
# The program by its full name: the start-up picker's runs start elsewhere.
[[ "$exe" == /* ]] || exe="$PWD/$exe"

# The window helpers: xvfb_rerun, xdo, wait_for, found_window, window_shown,
# picker_shown, run_windows, click_game, wait_exit, case_environment, menu_quit, case_folder (dir,
# pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun PICKER_KEYS_INNER "$@"
tools_check import convert
[ "$mode" = pointer_back ] && tools_check xlogo ${wm:+openbox xprop}
[ "$mode" = list_keys ] && tools_check setxkbmap xmodmap

case_folder "$work" app_picker_keys "picker keys ($mode${wm:+, openbox})"
# What pointer_back starts beside the program: the window manager and the
# other program's window.
manager="" cover=""
case_cleanup() {
  local p
  for p in $cover $manager; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
}
case_environment
export QVR1_USER_DIR="$dir/user"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
mkdir "$dir/user" "$dir/carts" "$dir/f60" "$dir/f500"
cp "$cart" "$dir/carts/cart.sfc" || exit 2
# files FOLDER N: f001.sfc ... of 1 ... N bytes.
files() {
  local i name
  for ((i = 1; i <= $2; i++)); do
    printf -v name 'f%03d.sfc' "$i"
    head -c "$i" /dev/zero >"$1/$name" || exit 2
  done
}
if [ "$mode" = list_view ] || [ "$mode" = pointer ] || [ "$mode" = pointer_back ]; then
  files "$dir/f60" 60
  [ "$mode" = list_view ] && files "$dir/f500" 500
else
  mkdir "$dir/carts/sub" "$dir/packs" "$dir/scripts" "$dir/folded"
  size=10
  for name in a0.sfc B1.sfc b2.sfc c0.sfc c0.sfcx; do head -c "$size" /dev/zero >"$dir/carts/$name"; size=$((size + 1)); done
  printf 'x' >"$dir/carts/sub/s0.sfc"
  for name in zz.sfc Łódź.sfc łąka.sfc Ωmega.sfc ωx.sfc жук.sfc 😀a.sfc $'\xff'x.sfc $'\xf0\x9f\x98'x.sfc; do
    printf 'x' >"$dir/scripts/$name"
  done
  cp "$cart" "$dir/scripts/Жар.sfc" && cp "$cart" "$dir/scripts/😁b.sfc" || exit 2
  for name in écran.sfc Élan.sfc etude.sfc zz.sfc; do printf 'x' >"$dir/folded/$name"; done
  cp "$cart" "$dir/folded/e"$'\xcc\x81'"cole.sfc" && cp "$cart" "$dir/folded/Σx.sfc" || exit 2
  printf 'not an archive\n' >"$dir/packs/a.zip"
  printf 'not an archive\n' >"$dir/packs/bb.zip"
  # A ZIP archive of one member that is no track.
  python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1], "w").writestr("readme.txt", "x")' \
    "$dir/packs/b.zip" || exit 2
fi

[ -n "$wm" ] && openbox_start

if [ "$mode" = list_view ] || [ "$mode" = list_keys ] || [ "$mode" = pointer ] || [ "$mode" = pointer_back ]; then
  "$exe" "$dir/carts/cart.sfc" >"$log" 2>&1 &
  pid=$!
  window_shown
  sleep 1
fi

refusals() { count_in_log "Unsupported ROM: unsupported ROM (size="; }
# refused_size N: size, the size the program gave in its last refusal,
# once it has made more than N of them.
refused_size() {
  wait_for 10 "the refusal of the file Return opened" log_count "Unsupported ROM: unsupported ROM (size=" -gt "$1"
  size=$(grep -F "Unsupported ROM: unsupported ROM (size=" "$log" | tail -n 1 | sed -E 's/.*\(size=([0-9]+).*/\1/')
}
# picker_in FOLDER: the cartridge picker by Game, r and Return, its name
# field given FOLDER and Return: the picker shows that folder.
picker_in() {
  click_game
  xdo key r
  sleep 0.2
  xdo key Return
  picker_shown
  xdo type --delay 10 "$1"
  xdo key Return
  sleep 0.8
}
# start_up_picker FOLDER: a run with no cartridge given or remembered,
# started in $dir/FOLDER: its start-up picker is found (window), given the
# keys and measured (WIDTH, HEIGHT, column).
start_up_picker() {
  rm -rf "$dir/user"
  mkdir "$dir/user"
  (cd "$dir/$1" && exec "$exe") >"$log" 2>&1 &
  pid=$!
  wait_for 20 "the start-up picker" found_window
  xdo windowfocus --sync "$window" 2>/dev/null || true
  picker_shown
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  column=$((WIDTH / 2))
}
# The window's picture in $dir/NAME.png, the pointer moved off the picker
# first (a row under it would be lit).
shot() {
  xdo mousemove --window "$window" --sync 4 $((40 + shots % 8)) || fail "xdotool could not move the pointer"
  shots=$((shots + 1))
  sleep 0.4
  import -window "$window" "$dir/$1.png" || fail "import could not take the window's picture"
}
shots=0
eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
column=$((WIDTH / 2))   # inside the list, which the picker centres
# band NAME: the picture's column through the list read from the top: the
# chosen row's band (the list's highlight, #414150) as "top height
# above below", where above and below are the rows of list background
# (#1C1D21) between the band and the first other colour above and below it;
# "none" when no band is drawn; the colour met is checked to be the list's
# frame (#464852, or #EBEBF0 while the list has the keys).
band() {
  convert "$dir/$1.png" -crop "1x${HEIGHT}+${column}+0" +repage txt:- 2>/dev/null |
    awk -F'[ ,:]+' 'NR > 1 { y = $2; c = $0; sub(/.*#/, "", c); c = substr(c, 1, 6); colour[y] = c; n = y + 1 }
      END {
        top = -1
        for (y = 0; y < n; y++) if (colour[y] == "414150") { top = y; break }
        if (top < 0) { print "none"; exit }
        for (end = top; end < n && colour[end] == "414150"; end++) {}
        for (up = top - 1; up >= 0 && colour[up] == "1C1D21"; up--) {}
        for (down = end; down < n && colour[down] == "1C1D21"; down++) {}
        frame_up = (up >= 0 && (colour[up] == "464852" || colour[up] == "EBEBF0"))
        frame_down = (down < n && (colour[down] == "464852" || colour[down] == "EBEBF0"))
        print top, end - top, top - 1 - up, down - end, frame_up, frame_down
      }'
}
# whole_band NAME WHAT: the band of NAME is drawn whole inside the list's
# frame, as high as the clicked row's ($row_height).
whole_band() {
  local top height above below frame_up frame_down
  read -r top height above below frame_up frame_down < <(band "$1")
  [ "$top" = none ] && fail "$2: no chosen row is drawn in the list (picture $1)"
  [ "$frame_up" = 1 ] && [ "$frame_down" = 1 ] ||
    fail "$2: the band at row $top is not between the list's frame above and below it (picture $1)"
  [ "$above" -gt 0 ] || fail "$2: the chosen row is cut at the list's top (band at row $top)"
  [ "$below" -gt 0 ] || fail "$2: the chosen row is cut at the list's bottom (band at row $top, $height high)"
  [ "$height" = "$row_height" ] ||
    fail "$2: the chosen row's band is $height rows high, the clicked row's $row_height: it is cut"
}

if [ "$mode" = list_view ]; then
runs=0
for folder in f60 f500; do
  count=${folder#f}
  for ((try = 1; try <= 3; try++)); do
    for keys in end page_down; do
      picker_in "$dir/$folder"
      # A row near the list's top, clicked: the list has the keys.
      xdo mousemove --window "$window" --sync $((column - 200)) 300 || fail "xdotool could not move the pointer"
      xdo mousemove --window "$window" --sync "$column" 300 || fail "xdotool could not move the pointer"
      xdo click 1
      sleep 0.4
      shot clicked
      read -r top row_height _ < <(band clicked)
      [ "$top" = none ] && fail "the click in the list chose no row (picture clicked)"
      if [ "$keys" = end ]; then
        xdo key End
      else
        xdo key Home
        for ((i = 0; i < 4; i++)); do sleep 0.15; xdo key Next; done
      fi
      shot "$folder-$keys-$try"
      whole_band "$folder-$keys-$try" "$keys in $count files (try $try)"
      before=$(refusals)
      xdo key Return
      refused_size "$before"
      if [ "$keys" = end ]; then
        [ "$size" = "$count" ] || fail "Return after End in $count files opened f$(printf %03d "$size").sfc, not the last"
      else
        [ "$size" -gt 5 ] && [ "$size" -le "$count" ] ||
          fail "Return after Home and Page Down x4 in $count files opened row $size: the pages moved a row or less"
      fi
      xdo key Escape   # the box that says so; the picker shows again
      sleep 0.4
      xdo key Escape   # the picker
      sleep 0.4
      runs=$((runs + 1))
    done
  done
done
# The list's edges at the UI's smallest scale (rows 18 pixels apart), in a
# game window 399 pixels wide at heights that put the list's lower edge in
# every place between two rows: the keys given to the list by Tab, Home
# and Page Down bring the choice to its lower edge, End and Up (as many
# times as rows stand above the last one) to the top row at its upper
# edge, and the window made 37 pixels lower with the choice at the lower
# edge; each draws the chosen row whole.
# sized W H: whether the window is W x H now (WIDTH and HEIGHT read).
sized() {
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]
}
# resize W H: the window made W x H, and a frame drawn at that size.
resize() {
  xdo windowsize "$window" "$1" "$2" || fail "xdotool could not make the window $1x$2"
  wait_for 5 "the window at $1x$2" sized "$1" "$2"
  sleep 0.4
}
heights="246 255 264 336 426 462"
for height in $heights; do
  resize 399 "$height"
  column=$((WIDTH / 2))
  picker_in "$dir/f60"
  xdo key Tab
  sleep 0.2
  xdo key Home
  shot "top-$height"
  read -r top row_height _ < <(band "top-$height")
  [ "$top" = none ] && fail "Tab and Home chose no row in a window 399x$height (picture top-$height)"
  xdo key Next
  shot "lower-$height"
  whole_band "lower-$height" "Home and Page Down in a window 399x$height"
  xdo key End
  shot "end-$height"
  read -r _ _ above _ < <(band "end-$height")
  for ((i = 0; i < (above + row_height - 1) / row_height; i++)); do xdo key Up; sleep 0.1; done
  shot "upper-$height"
  whole_band "upper-$height" "End and Up x$i in a window 399x$height"
  xdo key Home
  sleep 0.2
  xdo key Next
  sleep 0.3
  resize 399 $((height - 37))
  shot "lower-$height-shrunk"
  whole_band "lower-$height-shrunk" "Home and Page Down in a window 399x$height, then 37 pixels lower"
  xdo key Escape
  sleep 0.4
  runs=$((runs + 1))
done
menu_quit
# The start-up picker in its own window (rows 19 pixels apart), started in
# the folder of 60 files with no cartridge given or remembered: Tab, Home
# and Page Down, then End and Up onto the top row, each draw the chosen row
# whole; Escape then ends the run.
start_up_picker f60
xdo key Tab
sleep 0.2
xdo key Home
shot start-top
read -r top row_height _ < <(band start-top)
[ "$top" = none ] && fail "Tab and Home chose no row in the start-up picker (picture start-top)"
xdo key Next
shot start-lower
whole_band start-lower "Home and Page Down in the start-up picker (${WIDTH}x$HEIGHT)"
xdo key End
shot start-end
read -r _ _ above _ < <(band start-end)
for ((i = 0; i < (above + row_height - 1) / row_height; i++)); do xdo key Up; sleep 0.1; done
shot start-upper
whole_band start-upper "End and Up x$i in the start-up picker (${WIDTH}x$HEIGHT)"
xdo key Escape
wait_exit "Escape on the start-up picker"
echo "picker keys: in 60 and 500 files, End and Home with Page Down x4 after a click drew the chosen row whole in the list's view and Return opened it; in a window 399 wide at heights $heights, Page Down, End and Up onto the top row, and the window made 37 pixels lower, drew it whole at the list's edges ($runs runs), and so did Page Down and Up onto the top row in the start-up picker (${WIDTH}x$HEIGHT)"
exit 0
fi

if [ "$mode" = pointer ] || [ "$mode" = pointer_back ]; then
command -v xprop >/dev/null || { echo "SKIPPED: xprop not installed"; exit 0; }
# still_shot NAME: the window's picture in $dir/NAME.png, the pointer
# where it is.
still_shot() {
  sleep 0.5
  import -window "$window" "$dir/$1.png" || fail "import could not take the window's picture"
}
# runs NAME: the picture's column through the list ($column) read from the
# top, as "CHOSEN LIT WHOLE": the bands in the chosen row's colour
# (#414150), those in a lit row's (#2E2F38), and 1 when the first chosen
# band has the list's background (#1C1D21) right above and below it.
runs() {
  convert "$dir/$1.png" -crop "1x${HEIGHT}+${column}+0" +repage txt:- 2>/dev/null |
    awk -F'[ ,:]+' 'NR > 1 { y = $2; c = $0; sub(/.*#/, "", c); colour[y] = substr(c, 1, 6); n = y + 1 }
      END {
        chosen = 0; lit = 0; whole = 0
        for (y = 0; y < n; y++) {
          if (colour[y] == "414150" && (y == 0 || colour[y - 1] != "414150")) {
            chosen++
            if (chosen == 1) {
              for (end = y; end < n && colour[end] == "414150"; end++) {}
              whole = (y > 0 && colour[y - 1] == "1C1D21" && end < n && colour[end] == "1C1D21")
            }
          }
          if (colour[y] == "2E2F38" && (y == 0 || colour[y - 1] != "2E2F38")) lit++
        }
        print chosen, lit, whole
      }'
}
# drawn NAME WHAT CHOSEN LIT: the picture NAME shows CHOSEN bands in the
# chosen row's colour and LIT rows lit under the pointer.
drawn() {
  local chosen lit whole
  read -r chosen lit whole < <(runs "$1")
  [ "$chosen" = "$3" ] || fail "$2: $chosen bands in the chosen row's colour (#414150), $3 expected (picture $1)"
  [ "$lit" = "$4" ] || fail "$2: $lit rows lit under the pointer (#2E2F38), $4 expected (picture $1)"
}
# rest_on_list Y: the pointer moved onto the list at row Y of the window
# (left of $column, clear of the names) and left to rest there; Tab and End
# then draw the chosen row's band alone, and the pointer moved 6 pixels
# down lights the row under it apart from it.
rest_on_list() {
  xdo mousemove --window "$window" --sync $((column - 200)) "$1" || fail "xdotool could not move the pointer"
  xdo mousemove --window "$window" --sync $((column - 150)) "$1" || fail "xdotool could not move the pointer"
  sleep 0.4
  xdo key Tab
  sleep 0.2
  xdo key End
  still_shot "$2-end"
  drawn "$2-end" "Tab and End with the pointer resting over the list ($3)" 1 0
  xdo mousemove --window "$window" --sync $((column - 150)) $(($1 + 6)) || fail "xdotool could not move the pointer"
  still_shot "$2-moved"
  drawn "$2-moved" "the pointer moved over the list after End ($3)" 1 1
}
# lights NAME CHOSEN LIT: whether the window's picture now ($dir/NAME.png)
# shows CHOSEN bands in the chosen row's colour and LIT rows lit under the
# pointer (a condition for wait_for). lights_seen NAME: what it showed.
lights() {
  local chosen lit whole
  import -window "$window" "$dir/$1.png" 2>/dev/null || return 1
  read -r chosen lit whole < <(runs "$1")
  [ "$chosen" = "$2" ] && [ "$lit" = "$3" ]
}
lights_seen() {
  local chosen lit whole
  read -r chosen lit whole < <(runs "$1")
  echo "the picture $1 showed $chosen bands in the chosen row's colour (#414150) and $lit rows lit (#2E2F38)"
}
# wait_lights WHAT NAME CHOSEN LIT: waits up to 10 s for the picture NAME
# to show what lights asks.
wait_lights() {
  wait_seen="lights_seen $2"
  wait_for 10 "$1" lights "$2" "$3" "$4"
  wait_seen=""
}

if [ "$mode" = pointer_back ]; then
# The screen's size: sw x sh.
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2]; exit }')
[ -n "$sh" ] || fail "xdpyinfo gave no size of the screen"
# outside: ox and oy, a point of the screen outside the window (on the
# desktop, or on a window manager's frame around it).
outside() {
  local X Y WIDTH HEIGHT p
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  for p in "2 2" "$((sw - 3)) $((sh - 3))" "2 $((sh - 3))" "$((sw - 3)) 2"; do
    read -r ox oy <<<"$p"
    ((ox < X || ox >= X + WIDTH || oy < Y || oy >= Y + HEIGHT)) && return 0
  done
  fail "no point of the screen ($sw x $sh) lies outside the window (${WIDTH}x$HEIGHT at $X,$Y)"
}
# chosen_moved NAME TOP: whether the window's picture now ($dir/NAME.png)
# draws the chosen row's band at a top other than TOP.
chosen_moved() {
  local top
  import -window "$window" "$dir/$1.png" 2>/dev/null || return 1
  read -r top _ < <(band "$1")
  [ "$top" != none ] && [ "$top" != "$2" ]
}
# chosen_top NAME: top, the top of the chosen row's band in the picture
# NAME ("none" where none is drawn).
chosen_top() { read -r top _ < <(band "$1"); }
# list_bottom NAME: the lowest row of the list in the picture NAME, read
# down its middle column: the end of the longest run of the list's
# background, its chosen and its lit rows.
list_bottom() {
  convert "$dir/$1.png" -crop "1x${HEIGHT}+${column}+0" +repage txt:- 2>/dev/null |
    awk -F'[ ,:]+' 'NR > 1 { c = $0; sub(/.*#/, "", c); c = substr(c, 1, 6)
        if (c == "1C1D21" || c == "414150" || c == "2E2F38") { if (!run) from = $2; run = 1; end = $2 }
        else if (run) { run = 0; if (end - from > best) { best = end - from; bottom = end } }
      }
      END { if (run && end - from > best) bottom = end; print bottom + 0 }'
}
# redrawn NAME BOTTOM: whether the window's picture now ($dir/NAME.png) is
# drawn at the window's size now ($HEIGHT): its list ends at a row other
# than BOTTOM.
redrawn() {
  import -window "$window" "$dir/$1.png" 2>/dev/null || return 1
  [ "$(list_bottom "$1")" != "$2" ]
}
# sized H: whether the window is H high now.
sized() {
  local WIDTH HEIGHT
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  [ "$HEIGHT" = "$1" ]
}
# covered: whether the other program's window (xlogo, $cover) is shown with
# the pointer ($px, $py on the screen) inside it.
covered() {
  local w X Y WIDTH HEIGHT
  w=$(xdo search --onlyvisible --classname xlogo 2>/dev/null | head -n 1)
  [ -n "$w" ] || return 1
  eval "$(xdo getwindowgeometry --shell "$w" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  ((px >= X && px < X + WIDTH && py >= Y && py < Y + HEIGHT))
}
uncovered() { [ -z "$(xdo search --onlyvisible --classname xlogo 2>/dev/null)" ]; }
# comes_back WHERE NAME: in the picker shown ($window, measured: WIDTH,
# HEIGHT, column), the pointer that comes back to the list.
comes_back() {
  local y=$((HEIGHT / 3)) top bottom
  xdo mousemove --window "$window" --sync $((column - 200)) "$y" || fail "xdotool could not move the pointer"
  xdo mousemove --window "$window" --sync $((column - 150)) "$y" || fail "xdotool could not move the pointer"
  wait_lights "the row under the pointer lit in $1" "$2-over" 0 1
  xdo key Tab
  wait_for 10 "the list to take the keys after Tab (in $1)" list_has_keys
  xdo key End
  wait_lights "End with the pointer resting over the list to light no row (in $1)" "$2-end" 1 0
  chosen_top "$2-end"
  # Out of the window, a key, and back in one jump.
  outside
  xdo mousemove --sync "$ox" "$oy" || fail "xdotool could not move the pointer out of the window"
  xdo key Up
  wait_seen="lights_seen $2-up"
  wait_for 10 "Up with the pointer out of the window to move the chosen row (in $1)" chosen_moved "$2-up" "$top"
  wait_seen=""
  xdo mousemove --window "$window" --sync $((column - 150)) "$y" || fail "xdotool could not move the pointer back"
  wait_lights "the row under the pointer to light once it came back onto the list in one jump (in $1)" "$2-back" 1 1
  # At rest: Up, then another program's window over it and closed.
  chosen_top "$2-back"
  xdo key Up
  wait_for 10 "Up with the pointer resting over the list to move the chosen row (in $1)" chosen_moved "$2-rest" "$top"
  wait_lights "Up with the pointer resting over the list to light no row (in $1)" "$2-rest" 1 0
  eval "$(xdo getmouselocation --shell | sed -nE 's/^X=/px=/p; s/^Y=/py=/p')"
  xlogo -geometry "${sw}x$sh+0+0" >/dev/null 2>&1 &
  cover=$!
  wait_for 10 "another program's window (xlogo) over the pointer (in $1)" covered
  kill "$cover"
  wait "$cover" 2>/dev/null
  cover=""
  wait_for 10 "the other program's window (xlogo) to close (in $1)" uncovered
  # The window made lower: a frame drawn at its new size comes after the
  # pointer came back to it.
  bottom=$(list_bottom "$2-rest")
  xdo windowsize "$window" "$WIDTH" $((HEIGHT - 30)) || fail "xdotool could not make the window lower"
  wait_for 10 "the window made $((HEIGHT - 30)) high (in $1)" sized $((HEIGHT - 30))
  wait_seen="lights_seen $2-uncovered"
  wait_for 10 "the window drawn 30 pixels lower (in $1)" redrawn "$2-uncovered" "$bottom"
  wait_seen=""
  lights "$2-uncovered" 1 0 || fail "another program's window closed over the pointer resting on the list lit a row (in $1): $(lights_seen "$2-uncovered")"
  # The keys go to the picker again (a window manager gave them to xlogo).
  xdo windowfocus --sync "$window" 2>/dev/null || true
}
picker_in "$dir/f60"
eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
column=$((WIDTH / 2))
comes_back "the cartridge picker" game
xdo key Escape
menu_quit
start_up_picker f60
comes_back "the start-up picker" start
xdo key Escape
wait_exit "Escape on the start-up picker"
echo "picker keys: the pointer moved out of the window, Up, and the pointer back onto a row in one jump lit that row, and another program's window closed over the pointer resting on the list lit none, in the cartridge picker and the start-up picker${wm:+, under openbox}"
exit 0
fi

picker_in "$dir/f60"
rest_on_list 300 game "the cartridge picker"
xdo key Escape
sleep 0.4
menu_quit
# The start-up picker in its own window, with no cartridge given or
# remembered: the same, and then the pointer out of the window.
start_up_picker f60
start_height=$HEIGHT
rest_on_list $((HEIGHT / 3)) start "the start-up picker"
xdo mousemove --sync 2 2 || fail "xdotool could not move the pointer"
still_shot start-left
drawn start-left "the pointer moved out of the start-up picker's window" 1 0
# The wheel turned over a row lights it (the pointer leads again), and SDL
# reads the desktop-wide position anew on that device input; the pointer
# then warped out of the window (xdotool's move: no device input) leaves
# that position where it was, over the row, which is lit no more.
xdo mousemove --window "$window" --sync $((column - 150)) $((HEIGHT / 3)) || fail "xdotool could not move the pointer"
xdo click 5 || fail "xdotool could not turn the wheel"
wait_lights "the wheel turned over the list to light the row under the pointer" start-wheel 1 1
xdo mousemove --sync 2 2 || fail "xdotool could not move the pointer"
wait_lights "the pointer warped out of the start-up picker's window after the wheel turned to light no row" start-warped 1 0
least=$(xprop -id "$window" WM_NORMAL_HINTS 2>/dev/null | sed -nE 's/.*minimum size: [0-9]+ by ([0-9]+).*/\1/p')
[ -n "$least" ] || fail "the start-up picker's window asks for no least size (WM_NORMAL_HINTS: $(xprop -id "$window" WM_NORMAL_HINTS 2>&1 | tr '\n' ' '))"
[ "$least" -gt 150 ] && [ "$least" -lt "$start_height" ] ||
  fail "the start-up picker's window asks for a least height of $least, not one between 150 and its own $start_height"
xdo windowsize "$window" "$WIDTH" 100 || fail "xdotool could not make the window 100 pixels high"
sleep 1
eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
xdo key Home
still_shot start-low
read -r chosen lit whole < <(runs start-low)
[ "$chosen" = 1 ] && [ "$whole" = 1 ] ||
  fail "Home in the start-up picker's window made ${WIDTH}x$HEIGHT (least height $least): the chosen row is not drawn whole (bands: $chosen, picture start-low)"
xdo key Escape
wait_exit "Escape on the start-up picker"
echo "picker keys: with the pointer resting over the list Tab and End drew the chosen row's band alone and the pointer moved lit its row apart, in the cartridge picker and the start-up picker, and out of the start-up picker's window lit nothing; that window asks for a least height of $least and made 100 high (${WIDTH}x$HEIGHT) drew the chosen row whole"
exit 0
fi

# list_keys
# keys KEY...: each key typed, 0.2 s after the one before (xdotool's names).
keys() { local k; for k in "$@"; do xdo key "$k"; sleep 0.2; done; }
# opened_size: size, that of the file the cartridge picker's last Return
# opened (its refusal), once more than $before refusals were made; the box
# and the picker are then closed by Escape.
opened_size() {
  refused_size "$before"
  xdo key Escape
  sleep 0.4
  xdo key Escape
  sleep 0.4
}
cartridge_picker() {
  click_game
  keys r Return
  picker_shown
}
for ((try = 1; try <= 2; try++)); do
  cartridge_picker
  before=$(refusals)
  keys Tab b b Return
  opened_size
  [ "$size" = 12 ] || fail "Tab, b, b and Return in the cartridge picker opened a file of $size bytes, not b2.sfc (try $try)"
  cartridge_picker
  before=$(refusals)
  keys Tab c shift+Tab End x Return
  opened_size
  [ "$size" = 14 ] ||
    fail "Tab, c, Shift+Tab, End, x and Return in the cartridge picker opened a file of $size bytes, not c0.sfcx (try $try)"
  cartridge_picker
  xdo type --delay 20 sub
  keys Return Tab BackSpace shift+Tab
  xdo type --delay 20 a0.sfc
  before=$(refusals)
  keys Return
  opened_size
  [ "$size" = 10 ] ||
    fail "BackSpace in the cartridge picker's list did not go up from sub: a0.sfc opened a file of $size bytes (try $try)"
  # Every control by Tab: the file type, Open, Up and Cancel.
  cartridge_picker
  before=$(refusals)
  keys Tab Tab Down shift+Tab End Up Return
  opened_size
  [ "$size" = 14 ] ||
    fail "Tab, Tab, Down (All files), Shift+Tab, End, Up and Return opened a file of $size bytes, not c0.sfcx (try $try)"
  cartridge_picker
  xdo type --delay 20 a0.sfc
  before=$(refusals)
  keys Tab Tab Tab space
  opened_size
  [ "$size" = 10 ] || fail "a0.sfc, Tab x3 (Open) and Space opened a file of $size bytes, not a0.sfc (try $try)"
  cartridge_picker
  xdo type --delay 20 sub
  keys Return Tab Tab Tab Tab Tab Return Tab
  xdo type --delay 20 a0.sfc
  before=$(refusals)
  keys Return
  opened_size
  [ "$size" = 10 ] || fail "Tab x5 (Up) and Return in sub, Tab, a0.sfc and Return opened a file of $size bytes (try $try)"
  cartridge_picker
  keys Tab Tab Tab Tab Return
  # Cancel closed the picker: r and Return on the game open it again, and
  # a0.sfc typed there opens.
  cartridge_picker
  xdo type --delay 20 a0.sfc
  before=$(refusals)
  keys Return
  opened_size
  [ "$size" = 10 ] || fail "after Tab x4 (Cancel) and Return the picker did not open anew (a file of $size bytes, try $try)"
done
for ((try = 1; try <= 2; try++)); do
  for pick in "b:Archive has no supported tracks" "b b:Not a supported ZIP/MSU1 archive"; do
    letters=${pick%%:*} said=${pick#*:}
    archives=$(count_in_log "Music pack: ")
    xdo mousemove --window "$window" --sync 400 300 || fail "xdotool could not move the pointer"
    xdo mousemove --window "$window" --sync 195 12 click 1 || fail "xdotool could not click on Music"
    sleep 0.5
    keys Down Return   # the question box
    sleep 0.4
    keys Tab space     # No: the archive picker
    sleep 0.6
    xdo type --delay 10 "$dir/packs"
    # shellcheck disable=SC2086
    keys Return Tab $letters Return
    wait_for 10 "the archive Tab, $letters and Return opened (try $try)" \
      log_count "Music pack: " -gt "$archives"
    grep -F "Music pack: " "$log" | tail -n 1 | grep -qF "$said" ||
      fail "Tab, $letters and Return in the archive picker opened another archive: $(grep -F "Music pack: " "$log" | tail -n 1)"
    xdo key Return   # the box that says so
    sleep 0.5
  done
done
menu_quit
# key_map_for LETTER: the server's key map made one with a key for LETTER
# (a layout that has it, or the US layout with a key of no symbol given the
# letter's), and letter_key the letter's key name for xdotool. It is set
# while no run is going, so each run starts on it: a letter xdotool types
# by a key it binds for the moment and unbinds right after reaches a
# program that reads the key map after the unbinding (one that is behind
# with its events, as on a loaded machine) as no letter at all.
key_map_for() {
  local layout=us spare="" listed map
  case "$1" in
    ж) layout=ru letter_key=Cyrillic_zhe ;;
    ς) layout=gr letter_key=Greek_finalsmallsigma ;;
    é) layout=fr letter_key=eacute ;;
    😁) letter_key=U1F601 ;;
    *) fail "no key map is known to have the letter $1" ;;
  esac
  listed=$letter_key
  setxkbmap "$layout" || fail "setxkbmap could not set the $layout key map (for $1)"
  # The map is read whole before it is searched: a search that stops at
  # its first match would leave xmodmap writing into a closed pipe.
  map=$(xmodmap -pke) || fail "xmodmap could not list the key map"
  if [ "$letter_key" = U1F601 ]; then
    spare=$(awk 'NF == 3 && $2 > 8 { print $2; exit }' <<<"$map")
    [ -n "$spare" ] || fail "the $layout key map has no key without symbols to give $1"
    xmodmap -e "keycode $spare = $letter_key" || fail "xmodmap could not give key $spare the symbol $letter_key"
    listed=U0001F601   # as xmodmap lists it
    map=$(xmodmap -pke) || fail "xmodmap could not list the key map"
  fi
  grep -qw -- "$listed" <<<"$map" ||
    fail "the key map has no key for $1 ($letter_key) after it was set${spare:+ (key $spare: $(grep "^keycode *$spare " <<<"$map"))}"
}
# The start-up picker: no cartridge given or remembered, the run started in
# the folder sub, or in scripts.
for how in "carts/sub:Tab BackSpace shift+Tab:cart.sfc" "carts/sub:Tab BackSpace c c:" \
           "carts/sub:shift+Tab Return Tab:cart.sfc" "scripts:Tab:ж" "scripts:Tab:😁" "folded:Tab:é" "folded:Tab:ς"; do
  start=${how%%:*} rest=${how#*:}
  list=${rest%%:*} typed=${rest#*:}
  letter=""
  [ "$list" = Tab ] && letter=$typed
  [ -n "$letter" ] && key_map_for "$letter"
  start_up_picker "$start"
  # shellcheck disable=SC2086
  keys $list
  if [ -n "$letter" ] && pictures; then
    # The letter goes to the list: it waits for the list to have the keys,
    # and Return for the row the letter chose.
    wait_seen=list_seen
    wait_for 10 "the list to take the keys after Tab (in $start)" list_has_keys
    xdo key "$letter_key"
    wait_for 10 "a row chosen in the list after Tab and $typed (in $start)" list_row_chosen
    wait_seen=""
  elif [ -n "$letter" ]; then
    xdo key "$letter_key"
  elif [ -n "$typed" ]; then
    xdo type --delay 20 "$typed"
  fi
  keys Return
  wait_seen=run_windows
  wait_for 20 "the game's window after $list${typed:+, $typed} and Return in the start-up picker (in $start)" game_window
  wait_seen=""
  menu_quit
done
echo "picker keys: Tab, Shift+Tab, letters and BackSpace chose and opened the names they lead to, and Tab reached the file type, Open, Cancel and Up, in the cartridge picker (2 of 2), the archive picker (2 of 2) and the start-up picker (1 of 1 each, ж and U+1F601 among names in several scripts, é and ς among names that fold alike, too)"
