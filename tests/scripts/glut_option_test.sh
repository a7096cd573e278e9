#!/usr/bin/env bash
# The viewer without the GLUT kit, configured three ways: with the kit
# asked off while freeglut and GL are installed, the message says which
# option to change, not which packages to install; with the viewer off as
# well, the kit configures; with freeglut not found, the message names the
# packages.  Usage: glut_option_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
passed=0
configure() { # NAME CMAKE_ARGS...: sets status, and message (the output, one line)
    local name=$1
    shift
    status=0
    cmake -S "$src" -B "$work/$name" -DBUILD_TESTING=OFF "$@" >"$work/$name.out" 2>&1 || status=$?
    message=$(tr -s ' \n' ' ' <"$work/$name.out")
}

echo "--- VIEWKIT_GLUT=OFF with freeglut and GL installed"
configure glut-off -DVIEWKIT_GLUT=OFF
[ "$status" -ne 0 ] || fail "the viewer configured without the GLUT kit"
[[ $message == *"the viewer needs the GLUT kit, which VIEWKIT_GLUT=OFF leaves out"*"set VIEWKIT_VIEWER=OFF"* ]] ||
    { cat "$work/glut-off.out"; fail "no message naming the options"; }
[[ $message != *libglut-dev* ]] || fail "told to install the packages that are installed"
passed=$((passed + 1))

echo "--- VIEWKIT_GLUT=OFF and VIEWKIT_VIEWER=OFF"
configure kit-only -DVIEWKIT_GLUT=OFF -DVIEWKIT_VIEWER=OFF
[ "$status" -eq 0 ] || { cat "$work/kit-only.out"; fail "the kit without GLUT and the viewer did not configure"; }
passed=$((passed + 1))

echo "--- freeglut not found"
configure no-glut -DCMAKE_DISABLE_FIND_PACKAGE_GLUT=ON
[ "$status" -ne 0 ] || fail "the viewer configured without freeglut"
[[ $message == *"freeglut or GL was not found"*"install libglut-dev and libgl-dev"*"set VIEWKIT_VIEWER=OFF"* ]] ||
    { cat "$work/no-glut.out"; fail "no message naming the packages"; }
passed=$((passed + 1))

echo "$passed passed, 0 failed"
