#!/usr/bin/env bash
# Builds the viewer to WebAssembly with Debian's Emscripten and prints, as
# its last line, the folder holding the page (index.html, viewer.js,
# viewer.wasm).  Serve that folder over HTTP, e.g.
#   python3 -m http.server --bind 127.0.0.1 8000 --directory <folder>
# Usage: scripts/build-web.sh [output folder]   (default build/web/site)
# WEB_IMMEDIATE=<file.cpp> builds with another immediate-mode layer in place
# of web/immediate.cpp (the benchmark compares two).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh web >&2

root=$PWD
out=${1:-build/web/site}
objs=build/web/obj
mkdir -p "$out" "$objs"

source scripts/emscripten.sh
use_emcache "$root"

# Every source of the viewer and the kit, found by name so new files join in.
sources=$(ls scene/*.cpp view/core/*.cpp view/glut/*.cpp web/*.cpp | sed "s|^web/immediate.cpp$|${WEB_IMMEDIATE:-web/immediate.cpp}|")
em_cxxflags=(-std=c++17 -O2 -fno-exceptions -fno-rtti -Wall -Wextra -Wpedantic -Wshadow -Werror -Iview -Iview/viewkit
             -Iview/glut -Iscene -Iweb)
# shellcheck disable=SC2086 # one word per source
em_compile "$objs" "scene view web" $sources

# Linked with emcc, not em++: the viewer needs no C++ runtime library.
emcc -O2 "${em_objects[@]}" -o "$out/viewer.js" \
    -sLEGACY_GL_EMULATION=1 -sGL_UNSAFE_OPTS=0 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 \
    -sEXPORTED_FUNCTIONS=_main,_webMenuChosen --pre-js web/layer.js
cp web/index.html "$out/"
cd "$out" && pwd
