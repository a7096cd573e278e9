#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: display() and the kit's core
# against the GL/GLUT double, then real frames and the core beside the GLUT
# kit's GL calls on a private Xvfb with Mesa's software renderer.
# BENCH_BUILD_DIR chooses the build directory (default build/bench).
set -euo pipefail
usage() {
    echo "usage: bench/run.sh   (no arguments; BENCH_BUILD_DIR: the build folder, default build/bench)"
    echo "Builds and runs the native benchmarks: against the GL/GLUT double, then real frames under Xvfb."
}
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        -*) echo "bench/run.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
[ $# -eq 0 ] || { echo "bench/run.sh: takes no arguments, not '$1'" >&2; usage >&2; exit 2; }
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build/bench}
bash scripts/deps.sh run bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVIEWKIT_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target display_bench frame_bench core_bench core_bench_mesa >/dev/null

# Median of three repetitions: a figure taken while another process had the
# core shows in one repetition, not in the median.
repeat=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true)

echo "== display() with the GL double =="
"$build"/bench/display_bench "${repeat[@]}"

echo "== the core per event and per matrix request, the GLUT kit's frame with the GL double =="
"$build"/bench/core_bench "${repeat[@]}"

echo "== real frames under Xvfb (Mesa software, 300 x 300) =="
source scripts/xvfb.sh
trap stop_xvfb EXIT
start_xvfb
"$build"/bench/frame_bench

echo "== the core per event and per matrix request, the GLUT kit's frame in Mesa =="
"$build"/bench/core_bench_mesa "${repeat[@]}"
