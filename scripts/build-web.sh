#!/usr/bin/env bash
# Builds the viewer's web page with Emscripten's CMake toolchain, from the
# same targets, sources and warnings as the native build (web/CMakeLists.txt),
# and prints, as its last line, the folder holding the page: index.html and
# viewer.js.  Open that index.html from disk, or serve the folder over HTTP:
#   python3 -m http.server --bind 127.0.0.1 8000 --directory <folder>
# WEB_IMMEDIATE=<file.cpp> builds with another glBegin/glEnd layer in place
# of web/immediate.cpp; WEB_METER=1 builds the page the browser tests and
# the benchmark use, with their frame meter (tests/web/meter/).  Each in a
# build folder of its own.  Everything but the last line goes to standard
# error.
set -euo pipefail
usage() {
    echo "usage: scripts/build-web.sh [OUTPUT_FOLDER]   (default build/web/site)"
    echo "Builds the viewer's web page there and prints that folder last (WEB_IMMEDIATE=FILE.cpp, WEB_METER=1: variants)."
}
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        -*) echo "build-web.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
[ $# -le 1 ] || { echo "build-web.sh: one output folder at most, not $#" >&2; usage >&2; exit 2; }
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
    variant=$variant-$(basename "$immediate" .cpp)
fi
immediate=$(realpath "$immediate")
case ${WEB_METER:-0} in
    0) meter=OFF ;;
    1) meter=ON variant=$variant-meter ;;
    *) echo "build-web.sh: WEB_METER=$WEB_METER is neither 0 nor 1" >&2; exit 2 ;;
esac

source scripts/emscripten.sh
use_emcache "$root"
# One build folder per Emscripten version, as its cache: objects of one
# compiler are never linked by another.
build=build/web/$variant-$emcc_version
web_build "$build" viewer_page "${web_settings[@]}" "-DVIEWKIT_WEB_IMMEDIATE=$immediate" "-DVIEWKIT_WEB_METER=$meter"
web_publish "$build/web/site" "$out" index.html viewer.js
rm -f "$out/viewer.wasm" # fetched on its own by earlier builds; now inside viewer.js
cd "$out" && pwd
