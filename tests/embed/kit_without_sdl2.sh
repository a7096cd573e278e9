#!/usr/bin/env bash
# A kit built without its SDL2 adapter (as on a machine without SDL2's
# development files), core and GLUT kit and GLFW only, installed into
# OUT_DIR/prefix for the find_package rows: nothing of SDL2 is installed.
# Usage: kit_without_sdl2.sh SOURCE_DIR OUT_DIR
src=$1 out=$2
# shellcheck source=tests/outside/common.sh
source "$src/tests/outside/common.sh"
rm -rf "${out:?}"
mkdir -p "$out"
cmake -S "$src" -B "$out/build" -DVIEWKIT_SDL2=OFF -DVIEWKIT_VIEWER=OFF -DBUILD_TESTING=OFF >"$out/configure.log" ||
    { cat "$out/configure.log"; fail "configure"; }
cmake --build "$out/build" -j2 >/dev/null
cmake --install "$out/build" --prefix "$out/prefix" >/dev/null
files=$(cd "$out/prefix" && find . ! -type d | sort)
grep -qx ./lib/cmake/ViewKit/ViewKitGlfwTargets.cmake <<<"$files" || fail "the GLFW component is not installed"
sdl2=$(grep -i 'sdl2' <<<"$files" | tr '\n' ' ' || true)
[ -z "$sdl2" ] || fail "SDL2 files installed by a kit without SDL2: $sdl2"
echo "ok: a kit without SDL2 installed in $out/prefix"
