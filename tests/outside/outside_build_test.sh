#!/usr/bin/env bash
# Installs the kit, then builds a program of its own outside the source tree
# against the installed kit, through find_package and through pkg-config, and
# runs both under a private Xvfb: a green cube that pans with Alt and quits
# with Escape.  Usage: outside_build_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
work=$(mktemp -d)
source "$src/scripts/xvfb.sh"
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
header=$(find "$prefix" -name view.h)
[ -n "$header" ] || fail "view.h not installed"
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"

# The header stands alone and compiles cleanly on its own.
printf '#include <view.h>\nint main() { return MODE_CTRL_ALT - 5; }\n' >"$work/only_header.cpp"
g++ -std=c++17 -Wall -Wextra -Wpedantic -Werror -I"$(dirname "$header")" -c "$work/only_header.cpp" -o "$work/h.o"

# The library defines only the kit's own functions: no scene code.
lib=$(find "$prefix" -name libviewkit.a)
defined=$(nm -C --defined-only "$lib" | awk '$2 == "T" {$1 = $2 = ""; print}' | sed 's/^ *//;s/(.*//' | sort -u)
echo "kit defines: $(echo "$defined" | tr '\n' ' ')"
echo "$defined" | grep -qv '^view' && fail "the kit defines something outside its prefix: $(echo "$defined" | grep -v '^view')"

# Outside the source tree: find_package, then pkg-config.
cp -r "$src/examples/cube" "$work/cube"
cmake -S "$work/cube" -B "$work/cube-cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cube-cmake" >/dev/null
pcdir=$(dirname "$(find "$prefix" -name viewkit.pc)")
# shellcheck disable=SC2046
g++ -std=c++17 "$work/cube/cube.cpp" -o "$work/cube-pkgconfig" \
    $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs viewkit)

start_xvfb 640x480x24 || fail "Xvfb did not start"

# Colour of window pixel (x, y) as "r,g,b" in 0..255.
pixel() { import -window "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- 2>/dev/null | awk 'NR == 2 {print $2}' | tr -d '()' | cut -d, -f1-3; }
# Waits, bounded, until pixel (x, y) of window $1 is colour $4.
await_pixel() {
    for _ in $(seq 200); do [ "$(pixel "$1" "$2" "$3")" = "$4" ] && return 0; sleep 0.05; done
    fail "pixel ($2, $3) is $(pixel "$1" "$2" "$3"), expected $4"
}

run_cube() {
    "$1" &
    local pid=$! id
    id=$(await_window Cube) || fail "$1: no window"
    # 200 px for the 2-unit volume: the unit cube's front face covers 50..150.
    await_pixel "$id" 100 100 0,153,0
    await_pixel "$id" 40 100 255,255,255
    # Alt drag 40 px right: the cube follows the pointer.
    xdotool mousemove 70 110 keydown Alt_L mousedown 1 mousemove 90 110 mousemove 110 110 mouseup 1 keyup Alt_L
    await_pixel "$id" 185 100 0,153,0
    await_pixel "$id" 80 100 255,255,255
    xdotool key Escape
    await_exit "$pid" || fail "$1: exit status $?"
    echo "ok: $(basename "$1") drew, panned and quit with status 0"
}
run_cube "$work/cube-cmake/cube"
run_cube "$work/cube-pkgconfig"
echo "1 passed, 0 failed"
