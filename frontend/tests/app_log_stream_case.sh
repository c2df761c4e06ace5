#!/usr/bin/env bash
# Logs pointed at the file a standard stream writes, one stream per run:
#   stderr  logs at /dev/stderr, /dev/fd/2, /proc/self/fd/2, the file's own
#           name and (the WRAM dump's index) a link to /dev/stderr, with
#           standard error into a file by "2> file", by "2>> file" and, as
#           a fault report is made, by "> file 2>&1"
#   stdout  the same for standard output ("> file", ">> file", "> file
#           2>&1"); two failed quick saves give the stream lines of its own
# A line is echoed on the stream before the run and one after it. The file
# then holds, whole: the line it held before (">>"), the line before, every
# line the program wrote on the stream and every line of the log, the two
# in the order each was written (they interleave), and the line after.
# What the program and the log write is known from a reference run with the
# log at a file of its own. Logs whose lines carry times are compared by
# their shape (digits aside); the audio statistics, a line a second, by
# their header and the shape of each line.
# Invoked as app_log_stream_case.sh PROGRAM CARTRIDGE WORK CASE [HOW...]
# (HOW: new, append or both; all three when none is given, one a test when
# CTest runs them, so that they run side by side); the case works in a
# folder of its own made under WORK and removed at the end.
set -uo pipefail
[ "$#" -ge 4 ] || { echo "usage: app_log_stream_case.sh PROGRAM CARTRIDGE WORK CASE [HOW...]" >&2; exit 2; }
exe=$1 cart=$2 work=$3 case=$4
shift 4
hows=("$@")
[ "${#hows[@]}" -gt 0 ] || hows=(new append both)
for how in "${hows[@]}"; do
  case "$how" in new | append | both) ;; *) echo "app_log_stream_case.sh: unknown HOW $how" >&2; exit 2 ;; esac
done

dir=$(mktemp -d "$work/app_log_stream_$case.XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
trap 'exit 1' INT TERM

fail() {
  echo "$case: $1" >&2
  [ -n "${2:-}" ] && [ -f "$2" ] && { echo "--- ${2##*/} (start, as cat -v shows it)" >&2; head -c 1500 "$2" | cat -v >&2; echo >&2; }
  exit 1
}

# As the exit-code cases run the program: no display, the test cartridge
# admitted, 120 frames; an empty user folder for every run.
unset DISPLAY WAYLAND_DISPLAY QVR1_ROM QVR1_SAVESTATE_INPUT QVR1_SAVESTATE_OUTPUT QVR1_GLASSVAULT_STATE \
  QVR1_STARTUP_SCRIPT KESTRUN_INPUT_PLAY QVR1_ASSIST_TEST_INPUT QVR1_MSU1_PACK QVR1_WREN QVR1_WRAM_DUMP \
  QVR1_WRAM_DUMP_PATH QVR1_WRAM_DUMP_RANGES
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy QVR1_SMOKE_TEST_HIDDEN=1 QVR1_SMOKE_TEST_FRAMES=120
export QVR1_MSU1_DISABLE=1
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256

# variable|value|comparison: "@file" is the stream's file by its name;
# "@index:TARGET" the WRAM dump of frames 1-3, its index a link to TARGET.
case "$case" in
stderr)
  fd=2
  logs=("QVR1_INPUT_RECORD|/dev/stderr|exact" "QVR1_WRAM_HASH_LOG|/proc/self/fd/2|exact"
    "KESTRUN_AUDIO_STATS|/dev/fd/2|timed" "QVR1_PACING_LOG|@file|shape" "QVR1_WRAM_DUMP|@index:/dev/stderr|exact")
  ;;
stdout)
  fd=1
  # The quick slot is a folder: each quick save (input frames 5 and 27)
  # fails with a line on standard output.
  printf '0*5\n4*2\n0*20\n4*2\n0*200\n' >"$dir/assist.txt"
  export QVR1_ASSIST_TEST_INPUT="$dir/assist.txt"
  logs=("QVR1_INPUT_RECORD|/dev/stdout|exact" "QVR1_LIFECYCLE_TRACE|/proc/self/fd/1|exact"
    "KESTRUN_AUDIO_STATS|@file|timed" "QVR1_WRAM_DUMP|@index:/dev/fd/1|exact")
  ;;
*)
  fail "unknown case"
  ;;
esac

# Runs the program once: $1 how the stream goes ("new", "append", "both"),
# $2 the file, $3 the log's variable, $4 its value (a path, or the WRAM
# dump's payload path). Other output goes to files of the folder.
run() {
  local how=$1 file=$2 var=$3 value=$4 user
  # One folder of one name for every run: the quick save's line names it.
  user="$dir/user"
  rm -rf "$user"
  mkdir "$user" || exit 2
  [ "$case" = stdout ] && mkdir "$user/quicksave.state"
  local -a settings=("QVR1_USER_DIR=$user")
  if [ "$var" = QVR1_WRAM_DUMP ]; then
    settings+=("QVR1_WRAM_DUMP=1-3" "QVR1_WRAM_DUMP_PATH=$value")
  else
    settings+=("$var=$value")
  fi
  code=0
  case "$fd/$how" in
  2/new) { echo BEFORE >&2; env "${settings[@]}" "$exe" "$cart" >"$dir/other.txt"; code=$?; echo AFTER >&2; } 2>"$file" ;;
  2/append) { echo BEFORE >&2; env "${settings[@]}" "$exe" "$cart" >"$dir/other.txt"; code=$?; echo AFTER >&2; } 2>>"$file" ;;
  1/new) { echo BEFORE; env "${settings[@]}" "$exe" "$cart" 2>"$dir/other.txt"; code=$?; echo AFTER; } >"$file" ;;
  1/append) { echo BEFORE; env "${settings[@]}" "$exe" "$cart" 2>"$dir/other.txt"; code=$?; echo AFTER; } >>"$file" ;;
  */both) { echo BEFORE >&"$fd"; env "${settings[@]}" "$exe" "$cart"; code=$?; echo AFTER >&"$fd"; } >"$file" 2>&1 ;;
  esac
  rm -rf "$user"
}

# Checks that the lines of $1 (after the first $2 ones and before the last)
# are the stream's lines $3 and the log's lines $4 interleaved, by $5.
interleaved() {
  awk -v mode="$5" -v skip="$2" '
    function norm(x) { if (mode != "exact") gsub(/[0-9]+/, "N", x); return x }
    FILENAME == ARGV[1] { stream[ns++] = $0; next }
    FILENAME == ARGV[2] { log_line[nl++] = norm($0); shapes[norm($0)] = 1; next }
    FNR <= skip { next }
    { middle[nm++] = $0 }
    END {
      i = 0  # numbers, not the empty subscript
      j = 0
      for (k = 0; k < nm - 1; ++k) {  # the last line is the one after the run
        x = middle[k]
        if (i < ns && x == stream[i]) { ++i; continue }
        if (mode != "timed") ok = j < nl && norm(x) == log_line[j]
        else if (j == 0) ok = norm(x) == log_line[0]  # the header first
        else ok = norm(x) in shapes
        if (ok) { ++j; continue }
        printf "line %d is neither the stream'"'"'s next line (%d of %d) nor the log'"'"'s (%d of %d): %s\n",
          k + skip + 1, i + 1, ns, j + 1, nl, x
        exit 1
      }
      if (i < ns) { printf "the stream'"'"'s line %d of %d is missing: %s\n", i + 1, ns, stream[i]; exit 1 }
      if (j < (mode == "timed" ? 2 : nl)) { printf "the log has %d of its %d lines\n", j, nl; exit 1 }
    }' "$3" "$4" "$1"
}

checked=0
for row in "${logs[@]}"; do
  IFS='|' read -r var value mode <<<"$row"
  for how in "${hows[@]}"; do
    label="$var at ${value#@index:} ($how)"
    [ "$value" = @file ] && label="$var at the file's name ($how)"
    # The reference: the log at a file of its own, the stream as in the run.
    ref="$dir/ref.log" payload="$dir/ref_dump"
    [ "$var" = QVR1_WRAM_DUMP ] && ref="$payload.jsonl"
    rm -f "$dir/ref.txt" "$dir/ref.log" "$dir"/ref_dump*
    run "$how" "$dir/ref.txt" "$var" "$([ "$var" = QVR1_WRAM_DUMP ] && echo "$payload" || echo "$dir/ref.log")"
    [ "$code" = 0 ] || fail "$label: the reference run ended with $code" "$dir/ref.txt"
    grep -v '^BEFORE$\|^AFTER$' "$dir/ref.txt" >"$dir/stream.txt"
    [ -s "$ref" ] || fail "$label: the reference run wrote no log"
    [ -s "$dir/stream.txt" ] || fail "$label: the reference run wrote nothing on the stream"

    file="$dir/file.txt"
    rm -f "$file" "$dir"/dump*
    skip=1
    if [ "$how" = append ]; then
      echo OLD >"$file"
      skip=2
    fi
    case "$value" in
    @file) path="$file" ;;
    @index:*)
      path="$dir/dump"
      ln -s "${value#@index:}" "$dir/dump.jsonl"
      ;;
    *) path="$value" ;;
    esac
    run "$how" "$file" "$var" "$path"
    [ "$code" = 0 ] || fail "$label: exit code $code, expected 0" "$file"
    [ "$(tr -d '\000' <"$file" | wc -c)" = "$(wc -c <"$file")" ] || fail "$label: NUL bytes in the file" "$file"
    if [ "$how" = append ]; then
      [ "$(sed -n 1p "$file")" = OLD ] || fail "$label: the line the file held before is gone" "$file"
    fi
    [ "$(sed -n "${skip}p" "$file")" = BEFORE ] || fail "$label: the line before the run is gone" "$file"
    [ "$(tail -n 1 "$file")" = AFTER ] || fail "$label: the line after the run is not the last" "$file"
    why=$(interleaved "$file" "$skip" "$dir/stream.txt" "$ref" "$mode") || fail "$label: $why" "$file"
    checked=$((checked + 1))
  done
done
echo "$case (${hows[*]}): $checked runs, each file whole: the lines before and after, every line of the stream and of the log"
