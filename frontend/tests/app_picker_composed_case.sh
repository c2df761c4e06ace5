#!/usr/bin/env bash
# Names written decomposed in the start-up picker (no cartridge given or
# remembered), by real (XTEST) input under an X server of its own
# (xvfb_server.sh), checked by what the window draws (ImageMagick's import)
# and by what Return opens. Its folder holds the folders "E" + U+0301 +
# "sdir" (decomposed) and Ésdir (composed), and the files Ecole.sfc, "E" +
# U+0301 + "cole.sfc", École.sfc and zz.sfc, each of a size of its own (the
# program's refusal of a file gives its size). Tab gives the list the keys,
# Home and Down choose each row in turn: the decomposed folder's row is
# drawn pixel for pixel as the composed one's, and the decomposed file's
# row and the name field below the list as the composed file's (and the
# Ecole.sfc row apart from them: the accent is drawn). Return on the
# decomposed file's row opens that file, and so does Return in the name
# field (Shift+Tab) with that row chosen: the field shows the name as the
# list draws it, the name opened keeps its own bytes; the field's text
# edited (End, BackSpace, c) is the name, and Return opens École.sfc.
# Escape on each refusal's box shows the picker again; Escape there ends
# the run with 0.
# Each step waits for the window's picture or the program's log to show
# what it acted on.
# Invoked as app_picker_composed_case.sh PROGRAM CARTRIDGE WORK (the
# cartridge is not used: the case opens none); prints "SKIPPED: ..." when
# Xvfb, xauth, xdpyinfo, xdotool or ImageMagick is missing. The case works
# in a folder of its own made under WORK and removed at the end.
set -uo pipefail
[ $# = 3 ] || { echo "usage: app_picker_composed_case.sh PROGRAM CARTRIDGE WORK" >&2; exit 2; }
exe=$1 work=$3
# The program by its full name: the run starts in a folder of the case's own.
[[ "$exe" == /* ]] || exe="$PWD/$exe"

# The window helpers: xvfb_rerun, xdo, wait_for, named_window, picker_shown,
# list_state, wait_exit, case_environment, case_folder (dir, pid, log, fail).
source "$(dirname "$0")/support/xvfb_window_helpers.sh"
xvfb_rerun PICKER_COMPOSED_INNER "$@"
tools_check import convert

label="composed names in the start-up picker"
case_folder "$work" app_picker_composed "$label"
case_environment
export QVR1_USER_DIR="$dir/user"
mkdir "$dir/user" "$dir/start" || exit 2
acute=$'\xcc\x81'
nfd_file="E${acute}cole.sfc" nfc_file="École.sfc"
mkdir "$dir/start/E${acute}sdir" "$dir/start/Ésdir" || exit 2
# The files by size: 2 bytes and up, in this order.
files=("$nfd_file" "$nfc_file" Ecole.sfc zz.sfc)
for ((i = 0; i < ${#files[@]}; i++)); do head -c $((i + 2)) /dev/zero >"$dir/start/${files[i]}" || exit 2; done
# The rows in the list's order: the folders first, each group by its
# names' folded characters (so É after z), a decomposed name's bytes before
# the composed one's where they fold alike.
rows=("[E${acute}sdir]" "[Ésdir]" Ecole.sfc zz.sfc "$nfd_file" "$nfc_file")
nfd_dir_row=0 nfc_dir_row=1 plain_row=2 nfd_row=4 nfc_row=5

# The pointer rests outside the window from before it opens: no row is lit
# under it.
xdo mousemove 0 0 || fail "xdotool could not move the pointer"
cd "$dir/start" || exit 2
"$exe" >"$log" 2>&1 &
pid=$!
picker_title="Choose your QVR1 USA v1.0 ROM"
named_picker() { named_window "$picker_title"; }
# picker_up: the start-up picker found (window), given the keys, its list
# drawn, its size read (WIDTH, HEIGHT).
picker_up() {
  wait_for 30 "the start-up picker" named_picker
  xdo windowfocus --sync "$window" 2>/dev/null || true
  picker_shown
  eval "$(xdo getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
}

shots=0
# shot: the window's picture now, in $dir/shot.png, and what it shows read
# down its middle column (band_top, band_height: the chosen row's band in
# the list's highlight #414150, top -1 where none is drawn; list_end: the
# first row below the list's background). False where no picture could be
# taken (the window gone or not drawn yet).
shot() {
  shots=$((shots + 1))
  import -window "$window" "$dir/shot.png" 2>/dev/null || return 1
  read -r band_top band_height list_end < <(
    convert "$dir/shot.png" -crop "1x${HEIGHT}+$((WIDTH / 2))+0" +repage -depth 8 txt:- 2>/dev/null |
      awk "$near_awk"'
        NR > 1 { c = $0; sub(/.*#/, "", c); colour[n++] = toupper(substr(c, 1, 6)) }
        END {
          # The list: the longest run of its background and highlight.
          best = 0; start = 0
          for (y = 0; y <= n; y++) {
            inside = y < n && (near(colour[y], "1C1D21") || near(colour[y], "414150"))
            if (inside && !run) { run = 1; from = y }
            if (!inside && run) { run = 0; if (y - from > best) { best = y - from; start = from } }
          }
          top = -1; height = 0
          for (y = start; y < start + best; y++) if (colour[y] == "414150") { top = y; break }
          if (top >= 0) for (y = top; y < start + best && colour[y] == "414150"; y++) height++
          print top, height, start + best
        }')
  [ -n "${list_end:-}" ]
}
# strip Y H: the rows Y to Y+H-1 of the last shot, the window's whole
# width, a colour a pixel.
strip() { convert "$dir/shot.png" -crop "${WIDTH}x${2}+0+$1" +repage -depth 8 txt:- 2>/dev/null | sed 1d | sed 's/^[^:]*: //'; }
# band_below TOP, band_at TOP: conditions on a new shot, its band below
# row TOP or at it.
band_below() { shot && [ "$band_top" -gt "$1" ]; }
band_at() { shot && [ "$band_top" = "$1" ]; }
band_seen() { echo "the last picture showed the band at ${band_top:-no place} (rows ${band_height:-0} high)"; }
# choose ROW KEY: KEY chooses row ROW, the one after the row chosen before
# (last_top, -1 for none): once the window shows the band below the last
# one, the row's band and the part of the window below the list (the name
# field among it) are kept ($dir/row-ROW, $dir/footer-ROW), and the band's
# place (top[ROW]).
declare -a top
last_top=-1 band_rows=""
choose() {
  local row=$1 key=$2
  xdo key "$key"
  wait_seen=band_seen
  wait_for 20 "the row ${rows[row]} chosen by $key (a band below row $last_top)" band_below "$last_top"
  wait_seen=""
  top[row]=$band_top
  [ -z "$band_rows" ] && band_rows=$band_height
  [ "$band_height" = "$band_rows" ] ||
    fail "the band of ${rows[row]} is $band_height rows high, the first one's $band_rows"
  strip "$band_top" "$band_height" >"$dir/row-$row"
  strip "$list_end" $((HEIGHT - list_end)) >"$dir/footer-$row"
  last_top=$band_top
}
# back_to ROW KEY: KEY chooses row ROW again, at the place it had.
back_to() {
  xdo key "$2"
  wait_seen=band_seen
  wait_for 20 "the row ${rows[$1]} chosen by $2 (its band at row ${top[$1]})" band_at "${top[$1]}"
  wait_seen=""
}
# same A B WHAT: rows A and B drawn alike (their kept bands, or footers).
same() {
  cmp -s "$dir/$1" "$dir/$2" && return 0
  fail "$3: $(diff "$dir/$1" "$dir/$2" | grep -c '^<') of $(wc -l <"$dir/$1") pixels differ"
}
apart() { cmp -s "$dir/$1" "$dir/$2" && fail "$3: drawn alike ($1, $2)"; return 0; }

refused=0
# opens FILE WHAT: what WHAT opened is FILE (the decomposed or the composed
# name), by its refusal's size on standard error; its box is closed by
# Escape and the picker, shown again, found.
opens() {
  wait_for 20 "the refusal of the file $2 opened" log_count "Unsupported ROM: unsupported ROM (size=" -gt "$refused"
  refused=$((refused + 1))
  local size
  size=$(grep -F "Unsupported ROM: unsupported ROM (size=" "$log" | sed -n "${refused}p" | sed -E 's/.*\(size=([0-9]+).*/\1/')
  [ "${files[size - 2]:-}" = "$1" ] ||
    fail "$2 opened a file of $size bytes (${files[size - 2]:-no file of the folder}), not the one of $(( $(wc -c <"$dir/start/$1") )) bytes"
  wait_for 20 "the \"Unsupported ROM\" box after $2" named_window "Unsupported ROM"
  xdo windowfocus --sync "$window" 2>/dev/null || true
  xdo key Escape
  wait_for 20 "the box closed by Escape after $2" box_gone
  picker_up
}
# field_for_row ROW: Tab gives the list the keys, Home and Down choose
# ROW, and Shift+Tab gives the name field the keys (the list's frame no
# longer drawn as focused), its text selected.
field_for_row() {
  local row
  xdo key Tab
  wait_for 20 "the list given the keys by Tab" list_has_keys
  back_to 0 Home
  for ((row = 1; row <= $1; row++)); do back_to "$row" Down; done
  xdo key shift+Tab
  wait_for 20 "the name field given the keys by Shift+Tab" list_lacks_keys
}
box_gone() { ! named_window "Unsupported ROM" && named_picker; }
list_lacks_keys() { [[ "$(list_state)" == "no-keys "* ]]; }

picker_up
# Tab: the list has the keys (its frame drawn as a focused button's).
xdo key Tab
wait_for 20 "the list given the keys by Tab" list_has_keys
choose 0 Home
for ((row = 1; row < ${#rows[@]}; row++)); do choose "$row" Down; done
same "row-$nfd_dir_row" "row-$nfc_dir_row" "the decomposed folder's row is not drawn as the composed one's"
same "row-$nfd_row" "row-$nfc_row" "the decomposed file's row is not drawn as the composed one's"
same "footer-$nfd_row" "footer-$nfc_row" "the name field of the decomposed file is not drawn as the composed one's"
apart "row-$plain_row" "row-$nfc_row" "Ecole.sfc and École.sfc"
apart "footer-$plain_row" "footer-$nfc_row" "the name field of Ecole.sfc and of École.sfc"
echo "$label: the rows of [E+U+0301sdir] and [Ésdir], and of E+U+0301cole.sfc and École.sfc (with the name field), are drawn alike, apart from Ecole.sfc ($shots pictures taken)"

# Up from the last row: the decomposed file's row, at its own place.
back_to "$nfd_row" Up
xdo key Return
opens "$nfd_file" "Return on the list's row of $nfd_file"
echo "$label: Return on the row of E+U+0301cole.sfc opened the decomposed file"

# Again from the name field: the field shows the name as the list draws
# it, and Return there opens the name itself; once its text is edited
# (its last letter deleted and typed again), the text is the name: the
# composed one.
field_for_row "$nfd_row"
xdo key Return
opens "$nfd_file" "Return in the name field with the row of $nfd_file chosen"
echo "$label: Return in the name field showing E+U+0301cole.sfc as drawn opened the decomposed file"
field_for_row "$nfd_row"
xdo key End BackSpace c Return
opens "$nfc_file" "End, BackSpace, c and Return in the name field with the row of $nfd_file chosen"
echo "$label: the name field's text of E+U+0301cole.sfc, edited, opened the composed École.sfc"

xdo key Escape
wait_exit "Escape on the start-up picker"
[ "$code" = 0 ] || fail "exit code $code after Escape on the start-up picker, expected 0"
echo "$label: Escape on the picker ended the run with 0"
