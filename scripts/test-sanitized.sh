#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs
# every test there. The first fault stops the process that made it; each report also goes to a
# file, so a fault in a program that a test runs under a terminal fails the run as well.
set -euo pipefail
case "${1:-}" in
    -h|--help) printf '%s\n%s\n' "Usage: scripts/test-sanitized.sh" "Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs every test."; exit 0 ;;
    "") ;;
    *) echo "Usage: scripts/test-sanitized.sh" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVOTA_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$(nproc)"

reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
status=0
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || status=$?

if compgen -G "$reports/*" >/dev/null; then
    for report in "$reports"/*; do
        echo "== $report"
        head -n 40 "$report"
    done
    echo "The sanitizers reported the faults above." >&2
    exit 1
fi
exit "$status"
