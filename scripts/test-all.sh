#!/usr/bin/env bash
# Every test of the project: module tests, content checks, browser flows, shell unit and desktop tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build-all.sh
npm test
npm run content:verify
npm run test:pages
ctest --test-dir build/shell --output-on-failure
