#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine: missing
# apt packages (as root), then the front end's npm packages from the lock file.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  build-essential cmake ninja-build pkg-config lld  # lld: the linker of both native builds
  clang libclang-rt-14-dev llvm  # the sanitizer build and the fuzz targets (llvm: llvm-symbolizer)
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libgtk-3-dev libwebkit2gtk-4.1-dev
  libx11-dev libxss-dev libxrandr-dev libxext-dev libatspi2.0-dev
  libxcb1-dev libxcb-screensaver0-dev libxcb-randr0-dev libxcb-res0-dev libxcb-shape0-dev libxtst-dev
  libsecret-1-dev libsoup-3.0-dev libsodium-dev libicu-dev libbrotli-dev
  xvfb xauth xdotool x11-utils imagemagick webkit2gtk-driver chromium
  dbus-x11 dbus-daemon at-spi2-core openbox
  minisign gnome-keyring openssl
  fonts-liberation
)

# The machine's own Node.js (20.19 or later) carries npm; Debian's npm package
# conflicts with it, so take Debian's only where there is no node at all.
command -v npm >/dev/null 2>&1 || APT_PACKAGES+=(nodejs npm)

# One query for all of them: each dpkg-query reads the whole package database,
# which on a busy machine added up to half a minute for this list.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${APT_PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${APT_PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "[deps] installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "[deps] root is needed to install apt packages" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# npm ci only when the lock file changed since the last install.
if [ -f web/package-lock.json ]; then
  stamp=web/node_modules/.corvane-lock
  if [ ! -f "$stamp" ] || ! cmp -s web/package-lock.json "$stamp"; then
    (cd web && npm ci --no-audit --no-fund)
    cp web/package-lock.json "$stamp"
  fi
fi
