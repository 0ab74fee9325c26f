#!/usr/bin/env bash
# Builds the Debian package of the desktop app from build/shell (run scripts/build-all.sh first) and
# prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
(cd build/shell && cpack -G DEB >/dev/null)
ls build/shell/quorpel-code_*_"$(dpkg --print-architecture)".deb
