#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those missing.
# Usage: scripts/deps.sh GROUP...   (run, test, windows, web, desktop)
# "test" takes every group, since the test command exercises them all.
set -euo pipefail

run_pkgs=(g++ cmake make pkg-config freeglut3-dev libgl-dev libgl1-mesa-dri xvfb x11-utils xdotool imagemagick)
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
           xdotool libx11-dev libxtst-dev x11-apps wine wine64 dpkg-dev file)
windows_pkgs=(g++-mingw-w64-x86-64-posix cmake make dpkg-dev)
web_pkgs=(emscripten chromium nodejs)
desktop_pkgs=()

want=()
for group in "${@:-run}"; do
    case "$group" in
        run) want+=("${run_pkgs[@]}") ;;
        windows) want+=("${windows_pkgs[@]}") ;;
        web) want+=("${web_pkgs[@]}") ;;
        desktop) want+=("${desktop_pkgs[@]}") ;;
        test) want+=("${run_pkgs[@]}" "${test_pkgs[@]}" "${windows_pkgs[@]}" "${web_pkgs[@]}" "${desktop_pkgs[@]}") ;;
        *) echo "deps.sh: unknown group '$group' (run, test, windows, web, desktop)" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y "${missing[@]}"
