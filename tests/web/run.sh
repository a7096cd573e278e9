#!/usr/bin/env bash
# The browser stage: builds the viewer to WebAssembly and runs its tests in
# Chromium, Firefox ESR and WebKitGTK, one engine after another, each in its
# own namespaces with its own Xvfb (each_engine.sh).
# WEB_ENGINES="chromium webkit" runs only those.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/deps.sh web browsers
site=$(bash scripts/build-web.sh build/web/site | tail -n 1)
echo "== the browsers' private namespaces =="
timeout --kill-after=10 60 bash tests/web/isolated_test.sh
bash tests/web/each_engine.sh 240 "the viewer" tests/web/viewer_web_test.mjs "$site"
