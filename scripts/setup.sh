#!/usr/bin/env bash
# Installs everything the build, the program and the tests need from Debian's packages.
# Idempotent: only packages that are missing are installed, and apt's lists are
# refreshed only when something has to be installed. When another program
# holds the package manager's lock (an update running after boot), it waits
# for the lock (QVR1_APT_LOCK_WAIT seconds, default 600) instead of failing.
# The compiler runtime of the fuzz build (libFuzzer) is the one of the clang
# this installs, the distribution's default.
set -euo pipefail

case "${1:-}" in
  -h|--help)
    echo "usage: scripts/setup.sh"
    echo "Installs the Debian packages the build, the program and the tests need (as root or through sudo)."
    echo "  QVR1_APT_LOCK_WAIT  seconds to wait for the package manager's lock (default 600)"
    exit 0 ;;
esac

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libx11-dev libimgui-dev libutf8proc-dev libzip-dev zlib1g-dev nlohmann-json3-dev
  libvulkan-dev mesa-vulkan-drivers glslang-dev glslang-tools xauth x11-utils
  cc65 xvfb x11-xkb-utils x11-xserver-utils inotify-tools imagemagick xdotool x11-apps libstb-dev fonts-dejavu-core
  openbox
  clang python3
)
lock_wait=${QVR1_APT_LOCK_WAIT:-600}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"
}

# apt-get waits for dpkg's lock by itself (DPkg::Lock::Timeout); a refusal
# on another of its locks (the package lists' during an update) is retried
# until the same time is up.
apt_get() {
  local deadline=$((SECONDS + lock_wait)) err
  err=$(mktemp)
  while ! $SUDO apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" >/dev/null 2>"$err"; do
    if ! grep -qi "lock" "$err" || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$err" >&2
      rm -f "$err"
      return 1
    fi
    sleep 2
  done
  rm -f "$err"
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
updated=0
install_missing() {
  local missing=() p
  for p in "$@"; do
    installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "[setup] installing: ${missing[*]}"
  echo "[setup] (waits up to ${lock_wait} s while another program holds the package manager's lock)"
  export DEBIAN_FRONTEND=noninteractive
  if [ "$updated" = 0 ]; then
    apt_get update -qq
    updated=1
  fi
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${PACKAGES[@]}"
# libFuzzer's runtime comes with clang's version number in its package name.
clang_major=$(clang -dumpversion 2>/dev/null | cut -d. -f1 || true)
if [ -z "$clang_major" ]; then
  echo "[setup] clang is not runnable after its installation" >&2
  exit 1
fi
install_missing "libclang-rt-${clang_major}-dev"
