#!/usr/bin/env bash
# Builds the door and runs it on a demo board at the local console, as the sysop's local call.
# Run as root (sudo) on a fresh machine to install the missing Debian packages first; the build
# and the board then belong to the user who called sudo. The board is build/demo-board: the
# bulletins are written afresh on every run, the callers' marks (KIVOTA.USR) are kept, so a
# second run shows only what is still due. Remove the directory for a fresh board.
set -euo pipefail
case "${1:-}" in
    -h|--help) printf '%s\n%s\n' "Usage: scripts/demo.sh" "Builds the door and runs it on a demo board (build/demo-board) at the local console."; exit 0 ;;
    "") ;;
    *) echo "Usage: scripts/demo.sh" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."

as_caller() {
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ]; then
        sudo -u "$SUDO_USER" -- "$@"
    else
        "$@"
    fi
}

scripts/install-deps.sh
as_caller cmake -S . -B build >/dev/null
as_caller cmake --build build -j "$(nproc)" --target kivota morvek
board=build/demo-board
as_caller python3 scripts/demo_board.py "$board"
cd "$board"
as_caller ../bin/kivota /L
