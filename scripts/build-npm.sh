#!/usr/bin/env bash
# Builds the npm package "viewkit" (view/npm/: the core compiled to
# WebAssembly with Emscripten's CMake toolchain, inlined in its JavaScript,
# and the DOM adapter, view/dom/) and packs it with npm into the folder
# given (default build/), printing the tarball's path as its last line.
# Install it anywhere with: npm install <that path>
# Usage: scripts/build-npm.sh [output folder]
# Everything but the last line goes to standard error.
set -euo pipefail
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
build=build/npm-$(emcc -dumpversion)
web_build "$build" viewkit_npm "${web_settings[@]}" -DVIEWKIT_NPM=ON -DVIEWKIT_VIEWER=OFF -DVIEWKIT_GLUT=OFF \
    -DVIEWKIT_GLFW=OFF "-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG"
# npm pack names the file after package.json: viewkit-VERSION.tgz.
name=$(cd "$build/view/npm/package" && npm pack --silent --pack-destination "$out" | tail -n 1)
echo "$out/$name"
