#!/usr/bin/env bash
# Builds the WebAssembly viewer twice, with the web layer's immediate mode
# (arrays) and with the emulation's own per-vertex path, and measures both
# in headless Chromium, one after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
site=$(bash scripts/build-web.sh build/web/site | tail -n 1)
emulated=$(WEB_IMMEDIATE=bench/web_emulated_immediate.cpp bash scripts/build-web.sh build/web/site-emulated | tail -n 1)
for round in 1 2; do
    echo "== round $round: web layer, arrays =="
    node --experimental-websocket bench/web_bench.mjs "$site"
    echo "== round $round: emulation, per vertex =="
    node --experimental-websocket bench/web_bench.mjs "$emulated"
done
