#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian 12 machine; safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  build-essential cmake pkg-config clang
  libgtk-4-dev libwebkitgtk-6.0-dev webkit2gtk-driver
  libbrotli-dev nlohmann-json3-dev libssl-dev libgtest-dev
  xvfb xauth dbus-x11 chromium python3
  # Toolchains of the code check (npm run content:check-code); Kotlin, TypeScript and the Swift and Dart
  # grammars come from npm. Go 1.21+ (built-in min and max) comes from backports.
  openjdk-17-jdk-headless ruby mono-mcs mono-runtime libmono-system-core4.0-cil scala golang-1.23-go
  # The Debian package's emoji font, the packaging tool's file type check and the metadata checkers.
  fonts-noto-color-emoji file desktop-file-utils appstream
)

missing=()
for p in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A rustc already on PATH serves when it is 1.80 or newer; otherwise Debian's current one (it installs as rustc).
rustc --version 2>/dev/null | awk '{ split($2, v, "."); exit !(v[1] > 1 || v[2] >= 80) }' || missing+=(rustc-web)
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # Backports on the mirror the machine already uses.
  if ! grep -rqs "bookworm-backports" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null \
      | grep -oE '^(deb|URIs:)[[:space:]]+[^[:space:]]+' | awk '{ print $2 }' | grep -E '/debian/?$' | head -n 1 || true)
    echo "deb ${mirror} bookworm-backports main" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/backports.list >/dev/null
  fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# npm ci only when the lock file changed since the last install.
if ! cmp -s package-lock.json node_modules/.package-lock.json.ci 2>/dev/null; then
  npm ci --no-audit --no-fund
  cp package-lock.json node_modules/.package-lock.json.ci
fi
