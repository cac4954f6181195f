#!/usr/bin/env bash
# Builds the suite and runs every benchmark in bench/, one after another so that they do not
# disturb each other. Each prints one line per figure:
#   NAME: figure F UNIT, baseline B UNIT, ratio R
# with its baseline measured in the same run. Usage: scripts/bench.sh [build directory]
set -euo pipefail
case "${1:-}" in
    -h|--help) printf '%s\n%s\n' "Usage: scripts/bench.sh [build directory]" "Builds the suite and runs every benchmark in bench/ (default build directory: build)."; exit 0 ;;
    -*) echo "Usage: scripts/bench.sh [build directory]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
for program in "$build"/bench/*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program"
done
