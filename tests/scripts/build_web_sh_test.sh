#!/usr/bin/env bash
# scripts/build-web.sh as a user meets it, on a fresh copy of the tree: two
# builds at once both succeed and print their page folder last, a page with
# no test or benchmark code in it; a changed flag recompiles what it
# reaches; a failed compile stops the build with the compiler's message,
# prints no folder and leaves the last good page alone; another Emscripten
# than the one whose internals web/ uses stops the viewer's configure with
# a message that says so, and not the GLFW example's.
# Usage: build_web_sh_test.sh SOURCE_DIR
set -euo pipefail
src=$(realpath "$1")
# Inside the source's build/ (which the copy leaves out): under the test
# command's CCACHE_BASEDIR, so the page builds after this one reuse the
# compiles this fresh tree made.
mkdir -p "$src/build"
work=$(mktemp -d "$src/build/build-web-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
passed=0
# The tree as a fresh clone has it: no build.
tar -C "$src" --exclude=./build --exclude=./out --exclude=./.git -cf - . | tar -C "$work" -xf -

echo "--- two builds at once"
(bash "$work/scripts/build-web.sh" "$work/a" >"$work/a.out" 2>"$work/a.err"; echo $? >"$work/a.status") &
bash "$work/scripts/build-web.sh" "$work/b" >"$work/b.out" 2>"$work/b.err" && echo 0 >"$work/b.status" || echo $? >"$work/b.status"
wait
for r in a b; do
    [ "$(cat "$work/$r.status")" = 0 ] || { cat "$work/$r.err"; fail "build $r exited $(cat "$work/$r.status")"; }
    [ "$(tail -n 1 "$work/$r.out")" = "$work/$r" ] || fail "build $r printed '$(tail -n 1 "$work/$r.out")' last, not its folder"
    files=$(find "$work/$r" -mindepth 1 -printf '%f\n' | sort | tr '\n' ' ')
    [ "$files" = "index.html viewer.js " ] || fail "folder $r holds $files"
    # The page fetches nothing: its WebAssembly is inside viewer.js.
    grep -q 'data:application/octet-stream;base64,' "$work/$r/viewer.js" || fail "viewer.js of $r carries no WebAssembly"
    # The frame meter and its empty frames are the tests' (tests/web/meter/).
    ! grep -q 'webFrames' "$work/$r/viewer.js" || fail "viewer.js of $r carries the tests' frame meter"
done
cmp -s "$work/a/viewer.js" "$work/b/viewer.js" || fail "the two builds made different pages"
passed=$((passed + 1))

echo "--- a changed flag"
printf 'target_compile_definitions(web_layer PRIVATE WEB_FLAG_PROBE=1)\n' >>"$work/web/CMakeLists.txt"
bash "$work/scripts/build-web.sh" "$work/a" >"$work/c.out" 2>"$work/c.err" || { cat "$work/c.err"; fail "rebuild failed"; }
grep -q 'Building CXX object web/CMakeFiles/web_layer.dir/glut.cpp.o' "$work/c.err" || fail "the web layer was not recompiled"
! grep -q 'scene_objects.dir' "$work/c.err" || fail "the scene was recompiled for a flag of the web layer"
passed=$((passed + 1))

echo "--- a failed compile"
cp "$work/a/viewer.js" "$work/good.js"
printf 'static int unusedProbe(void) { return 0; }\n' >>"$work/web/immediate.cpp"
status=0
bash "$work/scripts/build-web.sh" "$work/a" >"$work/d.out" 2>"$work/d.err" || status=$?
[ "$status" -ne 0 ] || fail "a failed compile exited 0"
grep -q "immediate.cpp:.*error: unused function 'unusedProbe'" "$work/d.err" || { cat "$work/d.err"; fail "no compiler message"; }
[ ! -s "$work/d.out" ] || fail "printed '$(cat "$work/d.out")' after a failed compile"
cmp -s "$work/a/viewer.js" "$work/good.js" || fail "the last good page was replaced"
passed=$((passed + 1))

echo "--- another Emscripten version"
# shellcheck source=scripts/emscripten.sh
source "$work/scripts/emscripten.sh"
use_emcache "$work"
status=0
(cd "$work" && emcmake cmake -S . -B "$work/other" -DEMSCRIPTEN_VERSION=3.1.99 -DBUILD_TESTING=OFF \
     -DVIEWKIT_INSTALL=OFF) >"$work/e.out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the viewer's page configured with Emscripten 3.1.99"
message=$(tr -s ' \n' ' ' <"$work/e.out")
[[ $message == *"uses internals of Emscripten 3.1.6's JavaScript libraries"*"but this is Emscripten 3.1.99"* ]] ||
    { cat "$work/e.out"; fail "no message naming both versions"; }
rm -rf "$work/other"
(cd "$work" && emcmake cmake -S . -B "$work/other" -DEMSCRIPTEN_VERSION=3.1.99 -DBUILD_TESTING=OFF \
     -DVIEWKIT_INSTALL=OFF -DVIEWKIT_VIEWER=OFF -DVIEWKIT_GLUT=OFF) >"$work/f.out" 2>&1 ||
    { cat "$work/f.out"; fail "the GLFW example's page did not configure with Emscripten 3.1.99"; }
passed=$((passed + 1))

echo "$passed passed, 0 failed"
