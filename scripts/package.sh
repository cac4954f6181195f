#!/usr/bin/env bash
# Builds the Debian package of the four programs (CPack): a Release build in build-package, the
# package written into the current directory as kivota_VERSION_ARCH.deb. Install it with
# "sudo dpkg -i kivota_*.deb" (or "sudo apt install ./kivota_*.deb", which also fetches what it
# depends on); "sudo dpkg -r kivota" removes every file it installed.
set -euo pipefail
case "${1:-}" in
    -h|--help) printf '%s\n%s\n' "Usage: scripts/package.sh" "Builds the Debian package kivota_VERSION_ARCH.deb into the current directory."; exit 0 ;;
    "") ;;
    *) echo "Usage: scripts/package.sh" >&2; exit 2 ;;
esac
source_directory="$(cd "$(dirname "$0")/.." && pwd)"
build="$source_directory/build-package"
output="$(pwd)"

"$source_directory/scripts/install-deps.sh"
cmake -S "$source_directory" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -B "$output/_package" >/dev/null)
mv "$output"/_package/kivota_*.deb "$output"/
rm -rf "$output/_package"
ls "$output"/kivota_*.deb
