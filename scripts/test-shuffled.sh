#!/usr/bin/env bash
# Runs every test program of a build as one process, its cases shuffled and repeated three
# times, the programs side by side: a case that leans on what an earlier one left behind fails
# here. Each program's line comes as it ends, with its time; a failing program's output is shown
# (it names the shuffle's seed).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = --help ] && { echo "Usage: scripts/test-shuffled.sh [BUILD_DIR]   (default build)"; exit 0; }
build=${1:-build}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

run_one() {
    local program=$1 log=$2/$(basename "$1").log started=$SECONDS
    if "$program" --gtest_shuffle --gtest_repeat=3 --gtest_brief=1 >"$log" 2>&1; then
        echo "shuffled x3: $(basename "$program") passed in $((SECONDS - started)) s"
    else
        echo "shuffled x3: $(basename "$program") FAILED after $((SECONDS - started)) s"; cat "$log"; return 1
    fi
}
export -f run_one
programs=("$build"/tests/*_tests)
echo "shuffled x3: ${#programs[@]} programs side by side (${programs[*]##*/}); each reports as it ends"
printf '%s\n' "${programs[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one "$@"' _ {} "$logs"
