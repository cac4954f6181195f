#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when run as root and any of
# them is missing. As another user it only says which are missing.
set -euo pipefail
case "${1:-}" in
    -h|--help) printf '%s\n%s\n' "Usage: scripts/install-deps.sh" "Installs the Debian packages that the build and the tests need (as root)."; exit 0 ;;
    "") ;;
    *) echo "Usage: scripts/install-deps.sh" >&2; exit 2 ;;
esac

# nlohmann-json3-dev: MORVEK's JSON output; chromium and fonts-dejavu-core: the news page is
# checked in a headless browser with a monospace font that has the box-drawing glyphs.
# clang-14 and libclang-rt-14-dev: the fuzz targets (libFuzzer and its sanitizer runtimes).
# strace: tests that hold back a system call of a running program (a purge's rename).
# clang-format-14: the layout check of the sources (scripts/check-format.sh).
# dpkg-dev and file: CPack's Debian package finds the libraries it depends on with
# dpkg-shlibdeps, picking the programs out with file; python3: the scripts' --help is checked.
packages=(cmake g++ make pkg-config libncurses-dev libtelnet-dev libgtest-dev libgmock-dev
          libvterm-dev tmux socat telnet groff-base nlohmann-json3-dev chromium fonts-dejavu-core
          clang-14 libclang-rt-14-dev strace dpkg-dev file python3 clang-format-14)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
else
    echo "Missing packages (install them as root): ${missing[*]}" >&2
    exit 1
fi
