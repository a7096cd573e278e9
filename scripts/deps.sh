#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those missing.
# Usage: scripts/deps.sh run|test
set -euo pipefail

run_pkgs=(g++ cmake make pkg-config freeglut3-dev libgl-dev libgl1-mesa-dri xvfb x11-utils xdotool imagemagick)
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
           xdotool libx11-dev libxtst-dev x11-apps)

want=("${run_pkgs[@]}")
[ "${1:-run}" = test ] && want+=("${test_pkgs[@]}")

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
