#!/usr/bin/env bash
# Measures the viewer's page in Chromium, Firefox ESR and WebKitGTK, one
# engine after another (each in its own namespaces and Xvfb, as the tests
# run them), and prints their figures side by side: page load to first
# frame, the page's weight, and the frame time of the empty frame, at 40 and
# at 1 000 facets, for the shipped page's glBegin/glEnd layer
# (web/immediate.cpp, arrays) and for one that hands every vertex to the
# emulation's own glBegin/glEnd path (bench/web_emulated_immediate.cpp).
set -euo pipefail
usage() {
    echo "usage: bench/web_run.sh   (no arguments; WEB_ENGINES=\"chromium webkit\" for fewer engines)"
    echo "Measures the viewer's page in Chromium, Firefox ESR and WebKitGTK and prints their figures side by side."
}
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        -*) echo "bench/web_run.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
[ $# -eq 0 ] || { echo "bench/web_run.sh: takes no arguments, not '$1'" >&2; usage >&2; exit 2; }
cd "$(dirname "$0")/.."
bash scripts/deps.sh web browsers
# Both with the frame meter (tests/web/meter/), which the shipped page has
# not; the page's weight is the shipped page's.
shipped=$(bash scripts/build-web.sh build/web/site | tail -n 1)
site=$(WEB_METER=1 bash scripts/build-web.sh build/web/site-meter | tail -n 1)
emulated=$(WEB_METER=1 WEB_IMMEDIATE=bench/web_emulated_immediate.cpp bash scripts/build-web.sh build/web/site-emulated | tail -n 1)
out=$(mktemp -d -t web-bench.XXXXXX)
trap 'rm -rf "$out"' EXIT
results=()
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for engine in ${WEB_ENGINES:-chromium firefox webkit}; do
    echo "== $engine ==" >&2
    timeout --kill-after=10 600 bash tests/web/isolated.sh \
        node bench/web_bench.mjs measure "$engine" "$shipped" "$site" "$emulated" >"$out/$engine.json"
    results+=("$out/$engine.json")
done
# How busy the machine was: other work slows every figure.
echo "load average (1, 5, 15 min): before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/web_bench.mjs table "${results[@]}"
