#!/usr/bin/env bash
# Builds the GLFW and SDL2 examples against an installed kit as a user does:
# each folder a project of its own that finds the kit through
# CMAKE_PREFIX_PATH, warnings as errors.
# Usage: build_examples.sh EXAMPLES_DIR KIT_PREFIX OUT_DIR
set -euo pipefail
examples=$1 prefix=$2 out=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
config_dir="$prefix/lib/cmake/ViewKit"
[ -f "$config_dir/ViewKitConfig.cmake" ] || fail "no kit installed under $prefix"
rm -rf "${out:?}"
mkdir -p "$out"

for example in glfw sdl2; do
    build="$out/$example" log="$out/$example.log"
    cmake -S "$examples/$example" -B "$build" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_C_FLAGS="-Wall -Wextra -Wpedantic -Werror" >"$log" 2>&1 || { cat "$log"; fail "configure $example"; }
    # The kit under test, not one installed elsewhere on the machine.
    found=$(sed -n 's/^ViewKit_DIR:PATH=//p' "$build/CMakeCache.txt")
    [ "$(realpath "$found")" = "$(realpath "$config_dir")" ] || fail "$example found the kit at '$found'"
    cmake --build "$build" -j2 >>"$log" 2>&1 || { cat "$log"; fail "build $example"; }
done
for program in glfw/glfw_box glfw/glfw_two_windows glfw/glfw_split glfw/glfw_orbit sdl2/sdl2_box sdl2/sdl2_two_windows sdl2/sdl2_orbit; do
    [ -x "$out/$program" ] || fail "$program was not built"
done
echo "ok: glfw_box, glfw_two_windows, glfw_split, glfw_orbit, sdl2_box, sdl2_two_windows and sdl2_orbit built against the kit in $prefix"
