#!/usr/bin/env bash
# The kit's core alone, configured and built in fresh folders: with the
# options docs/building.md gives (the tests as GoogleTest allows: configured,
# the core's library built), and as on a machine with no GL, no toolkit, no
# X11 and no GoogleTest (their CMake packages hidden), where turning the
# viewer off is enough (everything built).  Each way the one library built
# is the core's, there is no viewer, and no target's link line (tests
# included) names GL, GLX, GLUT, GLFW, SDL2 or X11.
# Usage: core_alone_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d -t core-alone.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

hidden=""
for package in OpenGL GLUT glfw3 SDL2 X11 GTest; do hidden+=" -DCMAKE_DISABLE_FIND_PACKAGE_$package=ON"; done
# name:target:options
rows=("documented:viewkit_core:-DVIEWKIT_VIEWER=OFF -DVIEWKIT_GLUT=OFF -DVIEWKIT_GLFW=OFF -DVIEWKIT_SDL2=OFF"
      "bare_machine:all:-DVIEWKIT_VIEWER=OFF$hidden")
for row in "${rows[@]}"; do
    IFS=: read -r name target options_text <<<"$row"
    read -ra options <<<"$options_text"
    build=$work/$name
    cmake -S "$src" -B "$build" -DVIEWKIT_STRICT_WARNINGS=ON "${options[@]}" >"$work/$name.log" 2>&1 ||
        { tail -n 30 "$work/$name.log" >&2; fail "$name: configure"; }
    cmake --build "$build" --target "$target" -j2 >>"$work/$name.log" 2>&1 ||
        { tail -n 30 "$work/$name.log" >&2; fail "$name: build"; }

    libraries=$(find "$build" \( -name 'lib*.a' -o -name 'lib*.so*' \) -printf '%f\n' | sort | paste -sd' ')
    [ "$libraries" = "libviewkit-core.a" ] || fail "$name: built libraries '$libraries', not only libviewkit-core.a"
    [ -z "$(find "$build" -name cylcone -type f)" ] || fail "$name: the viewer was built"
    # Every link line of the build, for the libraries and the tests alike.
    mapfile -t lines < <(find "$build" -name link.txt)
    [ ${#lines[@]} -gt 0 ] || fail "$name: no link line found"
    linked=$(grep -ohE -- '-l(GL|OpenGL|GLX|glut|glfw|SDL2|X11)\b|lib(GL|OpenGL|GLX|glut|glfw|SDL2|SDL2-2\.0|X11)\.(so|a)' \
        "${lines[@]}" | sort -u | paste -sd' ' || true)
    [ -z "$linked" ] || fail "$name: something built links $linked"
    tests=$(grep -E '^BUILD_TESTING:BOOL=' "$build/CMakeCache.txt" | cut -d= -f2)
    echo "ok: $name: only libviewkit-core.a, nothing linked against GL or a toolkit (tests: $tests, ${#lines[@]} link lines)"
done
