#!/usr/bin/env bash
# Sets up, builds and starts the desktop app.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build-all.sh
exec build/shell/quorpel-code
