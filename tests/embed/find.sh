#!/usr/bin/env bash
# One row of the find_package table, against the kit without SDL2
# (kit_without_sdl2.sh): a project asking for the row's components either
# configures with exactly the row's ViewKit:: targets, or fails saying why.
# Usage: find.sh SOURCE_DIR KIT_PREFIX WORK_DIR ROW
src=$1 prefix=$2 work=$3 row=$4
# shellcheck source=tests/outside/common.sh
source "$src/tests/outside/common.sh"
[ -d "$prefix" ] || fail "no kit at $prefix"
#   row            COMPONENTS    OPTIONAL_COMPONENTS  outcome
case "$row" in
    sdl2_not_built) want="core;sdl2" maybe="" \
        expect="fails: component 'sdl2' was not built with this kit (built: core, glut, glfw)" ;;
    unknown) want="core;teapot" maybe="" \
        expect="fails: 'teapot' is not a component of ViewKit (core, glut, glfw, sdl2)" ;;
    # No components: the GLUT kit, as find_package(ViewKit) has always given.
    none) want="" maybe="" expect="targets: ViewKit::core ViewKit::viewkit" ;;
    optional_sdl2) want="core;glfw" maybe="sdl2" expect="targets: ViewKit::core ViewKit::glfw" ;;
    *) fail "unknown row '$row'" ;;
esac
rm -rf "${work:?}"
mkdir -p "$work"
status=0
cmake -S "$src/tests/embed/find" -B "$work" -DCMAKE_PREFIX_PATH="$prefix" -DWANT="$want" -DMAYBE="$maybe" \
    >"$work/log" 2>&1 || status=$?
# CMake wraps long messages: compare with the whitespace squeezed.
log=$(tr -s ' \n' '  ' <"$work/log")
case "$expect" in
    fails:*)
        [ "$status" -ne 0 ] || fail "$row: configured, expected to fail"
        grep -qF "${expect#fails: }" <<<"$log" || { cat "$work/log"; fail "$row: the message lacks '${expect#fails: }'"; }
        grep -qF 'NOT FOUND' <<<"$log" || { cat "$work/log"; fail "$row: not a find_package failure"; } ;;
    targets:*)
        [ "$status" -eq 0 ] || { cat "$work/log"; fail "$row: failed to configure"; }
        grep -qF "ViewKit ${expect%%:*}: ${expect#targets: }." <<<"$log" ||
            { cat "$work/log"; fail "$row: expected ${expect}"; } ;;
esac
echo "ok: $row: COMPONENTS '$want' OPTIONAL_COMPONENTS '$maybe' $expect"
