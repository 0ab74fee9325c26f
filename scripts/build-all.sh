#!/usr/bin/env bash
# Builds the site into dist/ and then the desktop shell, which embeds dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
npm run build
cmake -S shell -B build/shell -DCMAKE_BUILD_TYPE=Release
cmake --build build/shell -j "$(nproc)"
