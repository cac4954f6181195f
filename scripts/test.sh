#!/usr/bin/env bash
# Builds everything and runs every test: each case in its own process, then each test program
# as one process with its cases shuffled and repeated. Each stage says what it does as it starts
# and how long it took; the programs the tests start skip their written pauses (the test hook
# KIVOTA_TEST_CLOCK, set by the test programs).
set -euo pipefail
case "${1:-}" in
    -h|--help) printf '%s\n%s\n' "Usage: scripts/test.sh" "Builds everything and runs every test."; exit 0 ;;
    "") ;;
    *) echo "Usage: scripts/test.sh" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Runs a stage after a line that names it, and says how long it took.
stage() {
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: done in $((SECONDS - started)) s"
}

stage "packages (scripts/install-deps.sh)" scripts/install-deps.sh
stage "configure (build/)" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo --log-level=WARNING
stage "build, $jobs jobs" cmake --build build -j "$jobs"
stage "every test case in its own process (ctest, $jobs at once)" \
    ctest --test-dir build --output-on-failure --progress -j "$jobs"
stage "every test program as one process, shuffled and repeated" scripts/test-shuffled.sh build
echo "== all tests passed in $SECONDS s"
