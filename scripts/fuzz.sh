#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang in build-fuzz and runs each for SECONDS (default
# 20), as many at once as there are processors. Each starts from its seed files in
# fuzz/corpus/<target>/ and keeps the inputs it learns from in build-fuzz/corpus/<target>/, so
# a later run goes on where this one stopped. A crash, a sanitizer report or a broken promise
# of the code leaves its input in build-fuzz/crashes/ and fails the run; once the fault is
# mended, that input joins fuzz/corpus/<target>/.
set -euo pipefail
case "${1:-}" in
    -h|--help) printf '%s\n%s\n' "Usage: scripts/fuzz.sh [SECONDS]" "Builds the fuzz targets in build-fuzz and runs each for SECONDS (default 20)."; exit 0 ;;
    *[!0-9]*) echo "Usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=(drop_file config_file record_files message_bases tessun_file telnet_line utf8_line key_decoder)

scripts/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKIVOTA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets

out=$PWD/build-fuzz
mkdir -p "$out/logs" "$out/crashes"
rm -f "$out/logs/failed"
run_target() {
    local name=$1 seconds=$2 out=$3
    mkdir -p "$out/corpus/$name"
    "$out/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$out/crashes/$name-" "$out/corpus/$name" "$PWD/fuzz/corpus/$name" \
        >"$out/logs/$name.log" 2>&1
}
export -f run_target
printf '%s\n' "${targets[@]}" |
    xargs -P "$(nproc)" -I{} bash -c 'run_target {} "$0" "$1" || echo {} >>"$1/logs/failed"' \
        "$seconds" "$out"

for name in "${targets[@]}"; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$name.log")
    coverage=$(grep -o 'cov: [0-9]*' "$out/logs/$name.log" | tail -n 1)
    echo "fuzz $name: ${runs:-0} inputs in ${seconds} s, ${coverage:-cov: ?}"
done
if [ -f "$out/logs/failed" ]; then
    failed=()
    while read -r name; do
        failed+=("$name")
        echo "== fuzz $name found a fault (input in $out/crashes/):"
        grep -v '^#' "$out/logs/$name.log" | tail -n 40
    done <"$out/logs/failed"
    rm -f "$out/logs/failed"
    echo "Fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
