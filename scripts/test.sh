#!/usr/bin/env bash
# Builds everything and runs every test: each case in its own process, then each test program
# as one process with its cases shuffled and repeated.
set -euo pipefail
case "${1:-}" in
    -h|--help) printf '%s\n%s\n' "Usage: scripts/test.sh" "Builds everything and runs every test."; exit 0 ;;
    "") ;;
    *) echo "Usage: scripts/test.sh" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
[ "${1:-}" = --help ] && { echo "Usage: scripts/test.sh   (builds into build/, runs every test)"; exit 0; }

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/test-shuffled.sh build
