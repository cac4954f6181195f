#!/usr/bin/env bash
# Checks that every C++ source of the tree is laid out as .clang-format says; names the files
# that are not. scripts/install-deps.sh installs the clang-format it uses.
set -euo pipefail
case "${1:-}" in
    -h|--help) printf '%s\n%s\n' "Usage: scripts/check-format.sh" "Checks the C++ sources against .clang-format (clang-format-14)."; exit 0 ;;
    "") ;;
    *) echo "Usage: scripts/check-format.sh" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
scripts/install-deps.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
echo "format: every C++ source follows .clang-format"
