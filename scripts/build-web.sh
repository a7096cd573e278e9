#!/usr/bin/env bash
# Builds the viewer's web page with Emscripten's CMake toolchain, from the
# same targets, sources and warnings as the native build (web/CMakeLists.txt),
# and prints, as its last line, the folder holding the page: index.html and
# viewer.js.  Open that index.html from disk, or serve the folder over HTTP:
#   python3 -m http.server --bind 127.0.0.1 8000 --directory <folder>
# Usage: scripts/build-web.sh [output folder]   (default build/web/site)
# WEB_IMMEDIATE=<file.cpp> builds with another glBegin/glEnd layer in place
# of web/immediate.cpp, in a build folder of its own (the benchmark compares
# two).  Everything but the last line goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web >&2

root=$PWD
out=${1:-build/web/site}
immediate=web/immediate.cpp
variant=viewer
if [ -n "${WEB_IMMEDIATE:-}" ]; then
    if [ ! -f "$WEB_IMMEDIATE" ] || [[ $WEB_IMMEDIATE != *.cpp ]]; then
        echo "build-web.sh: WEB_IMMEDIATE=$WEB_IMMEDIATE is not a .cpp file" >&2
        exit 2
    fi
    immediate=$WEB_IMMEDIATE
    variant=viewer-$(basename "$immediate" .cpp)
fi
immediate=$(realpath "$immediate")

source scripts/emscripten.sh
use_emcache "$root"
# One build folder per Emscripten version, as its cache: objects of one
# compiler are never linked by another.
build=build/web/$variant-$(emcc -dumpversion)
mkdir -p "$build" "$out"

# The browser tests and the benchmark may build at once: one at a time.
exec 8>"$build.lock"
flock -w 600 8 || { echo "build-web.sh: another build holds $build.lock" >&2; exit 1; }

# -O2, as the native build, not Release's -O3: Emscripten's link at -O3
# (more optimiser passes over the whole program) takes about four times as
# long.
settings=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
          -DVIEWKIT_STRICT_WARNINGS=ON -DVIEWKIT_INSTALL=OFF -DBUILD_TESTING=OFF "-DVIEWKIT_WEB_IMMEDIATE=$immediate")
# Configured once, and again when these settings change; after that CMake
# follows its own files, and every object its flags.
if [ ! -e "$build/CMakeCache.txt" ] || [ "$(cat "$build/settings" 2>/dev/null)" != "${settings[*]}" ]; then
    rm -f "$build/settings"
    emcmake cmake -S . -B "$build" -G "Unix Makefiles" "${settings[@]}" >&2
    printf '%s' "${settings[*]}" >"$build/settings"
fi
cmake --build "$build" --target viewer_page -j2 >&2

# Each file renamed into place: a browser loading the page meanwhile gets
# the old file or the new one, never part of one.
for file in index.html viewer.js; do
    if ! cmp -s "$build/web/site/$file" "$out/$file"; then
        cp "$build/web/site/$file" "$out/.$file.new"
        mv -f "$out/.$file.new" "$out/$file"
    fi
done
rm -f "$out/viewer.wasm" # fetched on its own by earlier builds; now inside viewer.js
cd "$out" && pwd
