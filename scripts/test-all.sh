#!/usr/bin/env bash
# Every test of the project: module tests, content checks, browser flows, shell unit and desktop tests,
# and the Debian package built, installed and started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build-all.sh
npm test
npm run content:verify
# Every code text compiled by its own language's toolchain and run against the cases; prints the table.
npm run content:check-code
npm run test:pages
ctest --test-dir build/shell --output-on-failure
bash scripts/test-package.sh
