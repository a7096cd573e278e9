#!/usr/bin/env bash
# Builds the WebAssembly viewer and measures it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
site=$(bash scripts/build-web.sh build/web/site | tail -n 1)
node --experimental-websocket bench/web_bench.mjs "$site"
