#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: display() against the GL/GLUT
# double, then real frames on a private Xvfb with Mesa's software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j"$(nproc)" --target display_bench frame_bench >/dev/null

echo "== display() with the GL double =="
build/bench/bench/display_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

echo "== real frames under Xvfb (Mesa software, 300 x 300) =="
fifo=$(mktemp -u) && mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 20 number <"$fifo"
DISPLAY=":$number" LIBGL_ALWAYS_SOFTWARE=1 build/bench/bench/frame_bench
