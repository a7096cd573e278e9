#!/usr/bin/env bash
# Builds the npm package "viewkit" (view/npm/: the core compiled to
# WebAssembly with Emscripten's CMake toolchain, inlined in its JavaScript,
# and the DOM adapter, view/dom/) and packs it with npm into the folder
# given (default build/), printing the tarball's path as its last line.
# Install it anywhere with: npm install <that path>
# Everything but the last line goes to standard error.
set -euo pipefail
usage() {
    echo "usage: scripts/build-npm.sh [OUTPUT_FOLDER]   (default build)"
    echo "Builds and packs the npm package viewkit there and prints the tarball's path last."
}
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        -*) echo "build-npm.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
[ $# -le 1 ] || { echo "build-npm.sh: one output folder at most, not $#" >&2; usage >&2; exit 2; }
cd "$(dirname "$0")/.."
bash scripts/deps.sh web >&2
command -v npm >/dev/null || bash scripts/deps.sh npm >&2

root=$PWD
out=${1:-build}
mkdir -p "$out"
out=$(cd "$out" && pwd)
source scripts/emscripten.sh
use_emcache "$root"
# The core alone: no viewer, no GLUT or GLFW page.
build=build/npm-$emcc_version
web_build "$build" viewkit_npm "${web_settings[@]}" -DVIEWKIT_NPM=ON -DVIEWKIT_VIEWER=OFF -DVIEWKIT_GLUT=OFF \
    -DVIEWKIT_GLFW=OFF "-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG"
# npm pack names the file after package.json: viewkit-VERSION.tgz.
name=$(cd "$build/view/npm/package" && npm pack --silent --pack-destination "$out" | tail -n 1)
echo "$out/$name"
