#!/usr/bin/env bash
# Runs every libFuzzer target for a given time: `scripts/fuzz.sh SECONDS
# [target...]`. Builds build-fuzz/ with clang when needed, seeds each
# target's corpus (build-fuzz/corpus/<target>/) from the seed generator, runs
# the targets in parallel (at most QVR1_FUZZ_JOBS at a time, one core each,
# each with inputs up to its format's real size), and prints execs/s, corpus
# size and longest input per target. Stops when the build fails. Exits
# non-zero when any target reports a finding; its log and the input that
# caused it stay in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: scripts/fuzz.sh SECONDS [target...]"
  echo "Runs every fuzz_* target (or the ones named) for SECONDS each; builds build-fuzz/ when needed."
  exit 0
fi
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -le 0 ]; then
  echo "usage: scripts/fuzz.sh SECONDS [target...]" >&2
  exit 2
fi
seconds=$1
shift

build=build-fuzz
src=$(pwd)
# A build folder configured for another source tree (a copied checkout)
# would build and run that tree's code: it is made afresh for this one.
if [ -f "$build/CMakeCache.txt" ]; then
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  if [ "$home" != "$src" ]; then
    echo "fuzz: $build was configured for $home; configuring it for $src" >&2
    rm -rf "$build"
  fi
fi
mkdir -p "$build"
log=$build/build.log
if [ ! -f "$build/build.ninja" ]; then
  if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DQVR1_BUILD_FUZZ=ON -DQVR1_BUILD_TESTS=OFF -DQVR1_BUILD_GAME=OFF -DQVR1_BUILD_BENCH=OFF >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "fuzz: configuring $build failed (log: $log)" >&2
    exit 1
  fi
fi
# A failed build stops here: the targets of an older build are never run.
# The build's output (warnings included) is shown and kept in the log.
if ! cmake --build "$build" --parallel "${QVR1_BUILD_JOBS:-$(nproc)}" 2>&1 | tee "$log"; then
  echo "fuzz: building $build failed (log: $log)" >&2
  exit 1
fi

# Longest input per target: the real size of its format (a cartridge image
# with a copier header, a state image of the test machine with room for its
# host sections, the settings file's read cap, ...).
max_len_of() {
  case $1 in
    fuzz_rom_load) echo 4194816 ;;
    fuzz_snapshot_load|fuzz_snapshot_run) echo 393216 ;;
    fuzz_settings_file) echo 1048576 ;;
    fuzz_sram_file) echo 4096 ;;
    fuzz_msu1_track) echo 65536 ;;
    fuzz_music_import) echo 65536 ;;
    fuzz_bundle_text) echo 16384 ;;
    fuzz_bps_patch|fuzz_ips_patch) echo 65536 ;;
    fuzz_mod_key_file) echo 20480 ;;   # the key file's 16 KiB cap and a little beyond
    fuzz_input_playback|fuzz_input_script) echo 16384 ;;
    fuzz_wram_dump_ranges) echo 4096 ;;
    fuzz_ws_state_load) echo 65536 ;;  # header, two layer records, about 7,000 tiles
    fuzz_ws_margins) echo 266280 ;;    # level words, 4 KiB of VRAM, a 256 KiB image
    fuzz_stream_state_load) echo 4096 ;; # the 2,344-byte stream block
    fuzz_hd_texture) echo 65548 ;;     # a 128 x 128 texture and its 12-byte header
    fuzz_hd_preload) echo 16384 ;;     # a header and about 250 key lines
    fuzz_hd_centers|fuzz_hd_silhouettes) echo 16384 ;; # about 120 index lines
    fuzz_hd_bases) echo 65536 ;;       # records of the fuzz table's four materials
    fuzz_hd_world) echo 65536 ;;       # header, palette and up to 15 cells
    *) echo 65536 ;;
  esac
}

# Every fuzz_* executable built in build-fuzz/fuzz/, or the ones named.
targets=()
if [ $# -gt 0 ]; then
  targets=("$@")
else
  for exe in "$build"/fuzz/fuzz_*; do
    if [ -f "$exe" ] && [ -x "$exe" ]; then targets+=("$(basename "$exe")"); fi
  done
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets in $build/fuzz" >&2
  exit 1
fi

root=$(pwd)/$build
mkdir -p "$root/corpus" "$root/findings" "$root/logs"
"$root/fuzz/qvr1_fuzz_seeds" "$root/corpus"
# Music-pack archives: random bytes never make a ZIP, so the import target
# starts from a few small archives of tracks written here.
mkdir -p "$root/corpus/fuzz_music_import"
python3 - "$root/corpus/fuzz_music_import" <<'PY'
import os, sys, zipfile
out = sys.argv[1]
track = b"MSU1" + bytes(4) + bytes(range(32))
members = {
    "pack-stored.zip": ([("track-1.pcm", track), ("music/qvr_msu-2.pcm", track)], zipfile.ZIP_STORED),
    "pack-deflated.zip": ([("track-01.pcm", track * 4), ("readme.txt", b"notes")], zipfile.ZIP_DEFLATED),
    "pack-duplicate.zip": ([("a/track-3.pcm", track), ("b/track-3.pcm", track)], zipfile.ZIP_STORED),
}
for name, (files, method) in members.items():
    with zipfile.ZipFile(os.path.join(out, name), "w", method) as z:
        for member, data in files:
            z.writestr(member, data)
PY
# Scratch files of the targets live in memory where possible: several of
# them write and sync files on every input.
tmp=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$tmp"' EXIT

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
jobs=${QVR1_FUZZ_JOBS:-$(nproc)}

# One result row: execs/s, execs, corpus size and longest input, and the
# verdict (the target's exit status).
report() {
  local t=$1 code=$2 log result=ok execs rate corpus longest
  log=$root/logs/$t.log
  if [ "$code" != 0 ]; then result="FINDING (see $build/logs/$t.log)"; fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  corpus=$(find "$root/corpus/$t" -type f | wc -l)
  longest=$(find "$root/corpus/$t" -type f -printf '%s\n' | sort -n | tail -n 1)
  printf "%-24s %10s %12s %8s %10s  %s\n" "$t" "${rate:-?}" "${execs:-?}" "$corpus" "${longest:-0}" "$result"
}

# Runs one target and prints its row as soon as it ends.
run_target() {
  local t=$1
  local exe=$root/fuzz/$t
  if [ ! -x "$exe" ]; then
    echo "fuzz: no target $t" >"$root/logs/$t.log"
    mkdir -p "$root/corpus/$t"
    echo 1 >"$codes/$t"
    report "$t" 1
    return 1
  fi
  mkdir -p "$root/corpus/$t" "$tmp/$t"
  local code=0
  # Each target works in its own folder (some of them write files there).
  (cd "$tmp/$t" && TMPDIR="$tmp/$t" "$exe" "$root/corpus/$t" -max_total_time="$seconds" -max_len="$(max_len_of "$t")" \
     -timeout=30 -rss_limit_mb=4096 -close_fd_mask=3 -print_final_stats=1 \
     -artifact_prefix="$root/findings/$t-") >"$root/logs/$t.log" 2>&1 || code=$?
  echo "$code" >"$codes/$t"
  report "$t" "$code"
  return "$code"
}

echo "fuzz: ${#targets[@]} targets, ${seconds} s each, at most ${jobs} at once; a line per target as it ends"
printf "%-24s %10s %12s %8s %10s  %s\n" target execs/s execs corpus max-input result
# Each target's verdict is its own exit-code file: waiting on a process id
# is no verdict, since on a long run the ids of the finished targets can be
# reused by the loop's own short-lived processes.
codes=$tmp/codes
mkdir -p "$codes"
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_target "$t" &
done
wait || true

status=0
for t in "${targets[@]}"; do
  code=$(cat "$codes/$t" 2>/dev/null || echo missing)
  if [ "$code" != 0 ]; then
    [ "$code" = missing ] && echo "fuzz: $t left no verdict" >&2
    status=1
  fi
done
exit $status
