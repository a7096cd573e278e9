#!/usr/bin/env bash
# Builds the GLFW box example (examples/glfw) as a web page with Emscripten's
# CMake toolchain, its own GLFW 3 and WebGL 2 (web/glfw/CMakeLists.txt), and
# prints, as its last line, the folder holding the page: one file,
# index.html, with the program and its WebAssembly inside.  Open it from
# disk, or serve the folder over HTTP:
#   python3 -m http.server --bind 127.0.0.1 8000 --directory <folder>
# Everything but the last line goes to standard error.
set -euo pipefail
usage() {
    echo "usage: scripts/build-web-glfw.sh [OUTPUT_FOLDER]   (default build/web-glfw/site)"
    echo "Builds the GLFW box example's web page there and prints that folder last."
}
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        -*) echo "build-web-glfw.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
[ $# -le 1 ] || { echo "build-web-glfw.sh: one output folder at most, not $#" >&2; usage >&2; exit 2; }
cd "$(dirname "$0")/.."
bash scripts/deps.sh web >&2

root=$PWD
out=${1:-build/web-glfw/site}
source scripts/emscripten.sh
use_emcache "$root"
# The kit's core and GLFW adapter only: the viewer's page is not needed.
build=build/web/glfw-$emcc_version
web_build "$build" glfw_box "${web_settings[@]}" -DVIEWKIT_VIEWER=OFF -DVIEWKIT_GLUT=OFF
web_publish "$build/web/glfw/site" "$out" index.html
rm -f "$out/glfw_box.js" "$out/glfw_box.wasm" # loaded on their own by earlier builds; now inside index.html
cd "$out" && pwd
