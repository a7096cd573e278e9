#!/usr/bin/env bash
# The browser stage: builds the viewer to WebAssembly and runs its tests in
# Chromium, Firefox ESR and WebKitGTK, one engine after another, each in its
# own namespaces with its own Xvfb (each_engine.sh).
# WEB_ENGINES="chromium webkit" runs only those.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/deps.sh web browsers
# The page with the tests' frame meter (tests/web/meter/): the shipped one
# has none (tests/scripts/build_web_sh_test.sh).
site=$(WEB_METER=1 bash scripts/build-web.sh build/web/site-meter | tail -n 1)
echo "== the browsers' private namespaces =="
timeout --kill-after=10 60 bash tests/web/isolated_test.sh
bash tests/web/each_engine.sh 240 "the viewer" tests/web/viewer_web_test.mjs "$site"
