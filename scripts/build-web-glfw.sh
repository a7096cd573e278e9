#!/usr/bin/env bash
# Builds the GLFW box example (examples/glfw) to WebAssembly with Debian's
# Emscripten, its built-in GLFW 3 and WebGL 2, and prints, as its last line,
# the folder holding the page (index.html, glfw_box.js, glfw_box.wasm).
# Serve that folder over HTTP, e.g.
#   python3 -m http.server --bind 127.0.0.1 8000 --directory <folder>
# Usage: scripts/build-web-glfw.sh [output folder]   (default build/web-glfw/site)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web >&2

root=$PWD
out=${1:-build/web-glfw/site}
objs=build/web-glfw/obj
mkdir -p "$out" "$objs" build/web

# Two builds of this page at once would write the same objects.
exec 8>build/web-glfw/.build.lock
flock -w 600 8

source scripts/emscripten.sh
use_emcache "$root"

warnings=(-Wall -Wextra -Wpedantic -Wshadow -Werror)
em_cflags=(-std=c99 -O2 "${warnings[@]}" -Iview)
em_cxxflags=(-std=c++17 -O2 -fno-exceptions -fno-rtti "${warnings[@]}" -Iview)
em_compile "$objs" "examples/glfw view" examples/glfw/main.c examples/glfw/box.c view/core/*.cpp view/glfw/*.cpp

# GLFW 3 is Emscripten's own JS library: nothing to download.  The program
# ends through emscripten_force_exit, so the page hears of it (onExit).
emcc -O2 "${warnings[@]}" "${em_objects[@]}" -o "$out/glfw_box.js" \
    -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sEXIT_RUNTIME=1
cp web/glfw/index.html "$out/"
cd "$out" && pwd
