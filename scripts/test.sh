#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test:
#   1. short fuzz runs, side by side (clang, libFuzzer, ASan+UBSan): GLUT
#      event sequences through the viewer, and interleaved events into two
#      core views;
#   2. the unit tests under AddressSanitizer, UndefinedBehaviorSanitizer and
#      LeakSanitizer;
#   3. warnings as errors: unit tests, end-to-end tests under Xvfb (bare and
#      under Openbox), the viewer under valgrind, the scripts' own tests, and
#      the kit installed, packaged and used by C and C++ programs outside the
#      tree;
#   4. the Windows build (MinGW-w64, static freeglut) and its zip, run under
#      Wine;
#   5. as root, the Debian packages: built, checked by lintian, installed,
#      run, built against, purged;
#   6. the browser build script on a fresh copy (concurrent runs, a changed
#      flag, a failed compile), then the WebAssembly builds in Chromium,
#      Firefox ESR and WebKitGTK: the viewer, and the kit's GLFW example with
#      Emscripten's GLFW and WebGL 2.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the first three stages need, now; the later stages' packages (the
# largest: Wine, the cross compiler, Emscripten, three browsers) download and
# unpack meanwhile.  Each later stage asks for its own again and finds them.
bash scripts/deps.sh run unit desktop adapters wayland
mkdir -p build
later_log=build/deps-later.log
bash scripts/deps.sh windows wine web browsers debs >"$later_log" 2>&1 &
later=$!
# Never leave apt half-way: a failing early stage still waits for it.
trap 'wait "$later" 2>/dev/null || true' EXIT
jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== short fuzz runs =="
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIEWKIT_STRICT_WARNINGS=ON -DVIEWKIT_SANITIZE=ON \
    -DVIEWKIT_BUILD_FUZZER=ON -DBUILD_TESTING=OFF -DFUZZ_SECONDS="${FUZZ_SECONDS:-30}" >/dev/null
cmake --build build/fuzz -j"$jobs" --target event_fuzzer core_fuzzer
ctest --test-dir build/fuzz --output-on-failure -j"$jobs"

echo "== unit tests under ASan, UBSan and LSan =="
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVIEWKIT_STRICT_WARNINGS=ON -DVIEWKIT_SANITIZE=ON -DBUILD_TESTING=ON -DVIEWKIT_BUILD_E2E_TESTS=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs" -L unit

echo "== all tests, warnings as errors =="
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVIEWKIT_STRICT_WARNINGS=ON -DBUILD_TESTING=ON -DVIEWKIT_BUILD_E2E_TESTS=ON >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

wait "$later" || { cat "$later_log"; echo "test.sh: installing the later stages' packages failed" >&2; exit 1; }
echo "== the Windows build under Wine =="
bash tests/windows/wine_test.sh

echo "== the Debian packages, installed and purged (as root) =="
status=0
bash tests/packages/install_test.sh || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"

echo "== the WebAssembly builds in the browsers =="
timeout --kill-after=10 300 bash tests/scripts/build_web_sh_test.sh .
bash tests/web/run.sh
bash tests/web/run-glfw.sh
