#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: display() against the GL/GLUT
# double, then real frames on a private Xvfb with Mesa's software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVIEWKIT_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j"$(nproc)" --target display_bench frame_bench >/dev/null

echo "== display() with the GL double =="
build/bench/bench/display_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

echo "== real frames under Xvfb (Mesa software, 300 x 300) =="
source scripts/xvfb.sh
trap stop_xvfb EXIT
start_xvfb
build/bench/bench/frame_bench
