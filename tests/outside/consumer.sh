#!/usr/bin/env bash
# One row of the outside-build table: a program of its own built against an
# installed kit variant, then run on a private Xvfb, where it must draw its
# picture, follow an Alt drag and exit 0 on Escape.
#   LANG: c (examples/square, <viewkit/view.h>) or cxx (examples/cube, <view.h>)
#   TOOL: cmake (find_package) or pkgconfig
#   KIND: static, shared or system (the Debian packages' kit in /usr: no
#         prefix or search path is given)
# Usage: consumer.sh SOURCE_DIR OUT_DIR LANG TOOL KIND
src=$1 out=$2 lang=$3 tool=$4 kind=$5
# shellcheck source=tests/outside/common.sh
source "$(dirname "$0")/common.sh"
source "$src/scripts/xvfb.sh"
prefix=$(kit_prefix "$kind")
[ -d "$prefix" ] || fail "kit $kind is not installed at $prefix"
work="$out/rows/$lang-$tool-$kind"
rm -rf "$work"
mkdir -p "$work"
trap stop_xvfb EXIT
warnings=(-Wall -Wextra -Wpedantic -Werror)

case "$lang" in
    c) example=square source=square.c compile=(gcc -std=c99) ;;
    cxx) example=cube source=cube.cpp compile=(g++ -std=c++17) ;;
    *) fail "unknown language '$lang'" ;;
esac
cp -r "$src/examples/$example" "$work/src"
program="$work/$example"
case "$tool" in
    cmake)
        search=(-DCMAKE_PREFIX_PATH="$prefix")
        if [ "$kind" = system ]; then search=(); unset CMAKE_PREFIX_PATH; fi
        cmake -S "$work/src" -B "$work/build" "${search[@]}" -DCMAKE_C_FLAGS="${warnings[*]}" \
            -DCMAKE_CXX_FLAGS="${warnings[*]}" >/dev/null
        cmake --build "$work/build" >/dev/null
        program="$work/build/$example" ;;
    pkgconfig)
        # The rpath, as the README says, finds a shared kit outside the
        # loader's path; a static one has no use for it.
        rpath=()
        if [ "$kind" = system ]; then
            unset PKG_CONFIG_PATH
        else
            export PKG_CONFIG_PATH
            PKG_CONFIG_PATH=$(pc_dir "$prefix")
            rpath=("-Wl,-rpath,$(pkg-config --variable=libdir viewkit)")
        fi
        # shellcheck disable=SC2046
        "${compile[@]}" "${warnings[@]}" "$work/src/$source" -o "$program" $(pkg-config --cflags --libs viewkit) \
            "${rpath[@]}" ;;
    *) fail "unknown build tool '$tool'" ;;
esac

# The program uses the variant it was built against.
loaded=$(viewkit_loaded_from "$program")
if [ "$kind" != static ]; then
    lib="$prefix/lib/libviewkit.so.1"
    # Debian's libraries live in the multiarch directory.
    if [ "$kind" = system ]; then lib="$prefix/lib/$(gcc -print-multiarch)/libviewkit.so.1"; fi
    [ "$loaded" = "$(realpath "$lib")" ] || fail "loads '$loaded', not the shared kit $lib"
else
    [ -z "$loaded" ] || fail "a static kit, yet $loaded is loaded"
fi

# Window pixels, and the drag that pans by 40 px: the kit's view volume of
# 2 units on the shorter side fills it.  before and after: on window row 80,
# the x of a pixel of the shape, then of one of the background.
case "$example" in
    # 200 x 200 at (10, 10): 100 px per unit, the unit cube covers x 50..150.
    cube) title=Cube fg=0,153,0 bg=255,255,255 drag_y=110 before=(100 40) after=(185 80) ;;
    # 240 x 160 at (0, 0): 80 px per unit both ways (the x range is widened
    # to 3 units), the unit square covers x 80..160, y 40..120.
    square) title=Square fg=0,0,255 bg=0,0,0 drag_y=80 before=(120 70) after=(195 90) ;;
esac
pixel() { import -window "$id" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null | awk 'NR == 2 {print $2}' | tr -d '()' | cut -d, -f1-3; }
await_pixel() {
    for _ in $(seq 200); do [ "$(pixel "$1" "$2")" = "$3" ] && return 0; sleep 0.05; done
    fail "$title: pixel ($1, $2) is $(pixel "$1" "$2"), expected $3"
}

start_xvfb 640x480x24 || fail "Xvfb did not start"
"$program" &
pid=$!
id=$(await_window "$title") || fail "$title: no window"
await_pixel "${before[0]}" 80 "$fg"
await_pixel "${before[1]}" 80 "$bg"
if [ "$example" = square ]; then
    # Square pixels in a wide window: the edges sit 40 px from the centre both ways.
    await_pixel 82 80 "$fg"
    await_pixel 78 80 "$bg"
    await_pixel 120 42 "$fg"
    await_pixel 120 38 "$bg"
fi
xdotool mousemove 70 "$drag_y" keydown Alt_L mousedown 1 mousemove 90 "$drag_y" mousemove 110 "$drag_y" mouseup 1 keyup Alt_L
await_pixel "${after[0]}" 80 "$fg"
await_pixel "${after[1]}" 80 "$bg"
xdotool key Escape
status=0
await_exit "$pid" || status=$?
[ "$status" -eq 0 ] || fail "$title: exit status $status after Escape"
echo "ok: $lang/$tool/$kind: $example drew, panned and quit with status 0"
