#!/usr/bin/env bash
# The program's standard streams, one case per run:
#   stdout_reader_leaves  the final state to /dev/stdout, read by `head -c 1000`:
#                         the reader leaves while the state is written; the run
#                         ends with 22 and its in-game save written
#   stderr_reader_leaves  both streams into `head -c 100`, which leaves at the
#                         first lines: the run goes on to its end, exit 0, the
#                         final state whole and the in-game save written
#   line_before_kill      a quick save that fails, standard output into a file
#                         and into a pipe: the "Save write error" line is there
#                         while the program runs, and after a kill -9
#   runner_reader_leaves  PROGRAM is the headless runner: its hash lines into
#                         `head -1`; the run ends with 0 and writes the picture
#                         and the WRAM asked for
# Invoked as app_stream_case.sh PROGRAM CARTRIDGE WORK CASE; the case works in
# a folder of its own made under WORK and removed at the end.
set -uo pipefail
[ "$#" -eq 4 ] || { echo "usage: app_stream_case.sh PROGRAM CARTRIDGE WORK CASE" >&2; exit 2; }
exe=$1 cart=$2 work=$3 case=$4

dir=$(mktemp -d "$work/app_stream_$case.XXXXXX") || exit 2
running=""
finish() {
  for pid in $running; do kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 1' INT TERM

fail() {
  echo "$case: $1" >&2
  shift
  for log in "$@"; do
    [ -f "$log" ] && { echo "--- ${log##*/}" >&2; grep -v '^listing check: \|^mend \|^host call ' "$log" >&2; }
  done
  exit 1
}

# As the exit-code cases run the program: no display, an empty user folder,
# the test cartridge admitted, 60 frames.
unset DISPLAY WAYLAND_DISPLAY QVR1_ROM QVR1_SAVESTATE_INPUT QVR1_SAVESTATE_OUTPUT QVR1_GLASSVAULT_STATE \
  QVR1_STARTUP_SCRIPT KESTRUN_INPUT_PLAY QVR1_ASSIST_TEST_INPUT QVR1_MSU1_PACK QVR1_WREN
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy QVR1_SMOKE_TEST_HIDDEN=1 QVR1_SMOKE_TEST_FRAMES=60
export QVR1_MSU1_DISABLE=1 QVR1_USER_DIR="$dir/user"
QVR1_ALLOW_ROM_SHA256=$(sha256sum "$cart" | cut -d' ' -f1) || exit 2
export QVR1_ALLOW_ROM_SHA256
mkdir "$dir/user"

# The in-game save the test cartridge writes: 2048 bytes that begin "QVR1".
check_save() {
  local save="$dir/user/saves/save.srm"
  [ -f "$save" ] && [ "$(stat -c %s "$save")" = 2048 ] && [ "$(head -c 4 "$save")" = QVR1 ] ||
    fail "saves/save.srm was not written" "$@"
}

case "$case" in
stdout_reader_leaves)
  QVR1_SAVESTATE_OUTPUT=/dev/stdout "$exe" "$cart" 2>"$dir/err.txt" | head -c 1000 >"$dir/head.bin"
  code=${PIPESTATUS[0]}
  [ "$code" = 22 ] || fail "exit code $code, expected 22 (141: ended by SIGPIPE)" "$dir/err.txt"
  grep -q '^\[smoke\] complete host_frame=60$' "$dir/err.txt" || fail "the run did not reach its 60 frames" "$dir/err.txt"
  grep -q '^final snapshot failed: cannot write /dev/stdout: the program reading the named pipe went away$' \
    "$dir/err.txt" || fail "no line on standard error says why the final state failed" "$dir/err.txt"
  [ "$(stat -c %s "$dir/head.bin")" = 1000 ] && [ "$(head -c 4 "$dir/head.bin")" = SLTR ] ||
    fail "the reader did not get the state's first 1000 bytes" "$dir/err.txt"
  check_save "$dir/err.txt"
  echo "$case: exit code 22, the reason on standard error, saves/save.srm written"
  ;;
stderr_reader_leaves)
  QVR1_SAVESTATE_OUTPUT="$dir/final.state" "$exe" "$cart" 2>&1 | head -c 100 >/dev/null
  code=${PIPESTATUS[0]}
  [ "$code" = 0 ] || fail "exit code $code, expected 0 (141: ended by SIGPIPE)"
  [ -f "$dir/final.state" ] || fail "no final state"
  check_save
  # Whole: the next start loads it, its digest checked.
  QVR1_SMOKE_TEST_FRAMES=1 QVR1_SAVESTATE_INPUT="$dir/final.state" "$exe" "$cart" >"$dir/load.txt" 2>&1
  code=$?
  if [ "$code" != 0 ] || grep -q 'not checked\|not loaded' "$dir/load.txt"; then
    fail "the final state does not load whole (exit code $code)" "$dir/load.txt"
  fi
  echo "$case: exit code 0, the final state whole, saves/save.srm written"
  ;;
line_before_kill)
  # The quick slot is a folder, so the quick save (pressed at input frame 5)
  # fails; the run would go on for ten minutes.
  mkdir "$dir/user/quicksave.state"
  printf '0*5\n4*2\n0*100\n' >"$dir/assist.txt"
  export QVR1_ASSIST_TEST_INPUT="$dir/assist.txt" QVR1_SMOKE_TEST_FRAMES=36000
  line="Save write error: cannot write quicksave.state: it is a directory (relative to $(realpath "$dir/user"))"
  mkfifo "$dir/pipe"
  for into in file pipe; do
    out="$dir/$into.txt"
    reader=""
    if [ "$into" = pipe ]; then
      cat "$dir/pipe" >"$out" &
      reader=$!
      "$exe" "$cart" >"$dir/pipe" 2>"$dir/err-$into.txt" &
    else
      "$exe" "$cart" >"$out" 2>"$dir/err-$into.txt" &
    fi
    pid=$!
    running="$pid $reader"
    # The line is there while the program runs; 60 seconds at most.
    for ((tick = 0; tick < 300; ++tick)); do
      grep -qxF "$line" "$out" 2>/dev/null && break
      kill -0 "$pid" 2>/dev/null || fail "standard output into a $into: the program ended first" "$dir/err-$into.txt"
      sleep 0.2
    done
    kill -9 "$pid"
    wait "$pid"
    code=$?
    [ -n "$reader" ] && wait "$reader"
    running=""
    [ "$code" = 137 ] || fail "standard output into a $into: exit code $code, expected 137 (killed)" "$dir/err-$into.txt"
    grep -qxF "$line" "$out" ||
      fail "standard output into a $into: no '$line' line after the kill ($(stat -c %s "$out") bytes)" \
        "$dir/err-$into.txt"
  done
  echo "$case: the line is in the file and through the pipe before and after kill -9"
  ;;
runner_reader_leaves)
  # More lines than a pipe holds, so the runner writes on after head left.
  "$exe" "$cart" --frames 4000 --hash --png "$dir/frame.png" --wram "$dir/wram.bin" 2>"$dir/err.txt" |
    head -1 >"$dir/head.txt"
  code=${PIPESTATUS[0]}
  [ "$code" = 0 ] || fail "exit code $code, expected 0 (141: ended by SIGPIPE)" "$dir/err.txt"
  grep -q '^frame 1 fb=' "$dir/head.txt" || fail "the reader did not get the first hash line" "$dir/err.txt"
  [ -s "$dir/frame.png" ] && [ -s "$dir/wram.bin" ] || fail "the picture or the WRAM was not written" "$dir/err.txt"
  echo "$case: exit code 0, the picture and the WRAM written"
  ;;
*)
  fail "unknown case"
  ;;
esac
