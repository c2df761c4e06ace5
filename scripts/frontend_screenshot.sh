#!/usr/bin/env bash
# Starts the program on a cartridge under a virtual X server, waits, takes a
# screenshot of the whole screen and saves it as PNG.
#   scripts/frontend_screenshot.sh [cartridge] [output.png] [seconds]
# Defaults: the front end's test cartridge of the build in ./build, the file
# build/frontend/screenshot.png, 3 seconds. The default test cartridge is
# admitted by its own digest (QVR1_ALLOW_ROM_SHA256); other images go through
# the normal check (or the QVR1_ALLOW_ROM_SHA256 of the caller's environment).
set -euo pipefail
case "${1:-}" in
  -h|--help)
    sed -n '2,/^set -euo/p' "$0" | sed -e '/^set -euo/d' -e 's/^# \{0,1\}//'
    exit 0 ;;
esac

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QVR1_BUILD_DIR:-$root/build}"
default_cart="$build/frontend/tone_cart.sfc"
cart="${1:-$default_cart}"
out="${2:-$build/frontend/screenshot.png}"
wait_seconds="${3:-3}"
exe="$build/frontend/qvr1recomp"

for tool in Xvfb import; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 1; }
done
[ -x "$exe" ] || { echo "missing $exe: build the qvr1recomp target first" >&2; exit 1; }
[ -f "$cart" ] || { echo "missing cartridge $cart" >&2; exit 1; }

user_dir="$(mktemp -d)"
display_number=$((90 + RANDOM % 400))
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$user_dir"
}
trap cleanup EXIT

# The server ends with this script however it ends (setpriv --pdeathsig).
setpriv --pdeathsig TERM -- Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do
  [ -e "/tmp/.X11-unix/X$display_number" ] && break
  sleep 0.1
done
export DISPLAY=":$display_number"

# Only the default test cartridge is admitted by its own digest.
if [ "$(realpath "$cart")" = "$(realpath "$default_cart" 2>/dev/null || true)" ]; then
  QVR1_ALLOW_ROM_SHA256="$(sha256sum "$cart" | cut -d' ' -f1)"
  export QVR1_ALLOW_ROM_SHA256
fi
QVR1_USER_DIR="$user_dir" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$exe" "$cart" >"$user_dir/program.log" 2>&1 &
app_pid=$!

sleep "$wait_seconds"
if ! kill -0 "$app_pid" 2>/dev/null; then
  echo "the program ended before the screenshot:" >&2
  cat "$user_dir/program.log" >&2
  exit 1
fi
mkdir -p "$(dirname "$out")"
import -window root "$out"
echo "screenshot: $out"
