#!/usr/bin/env bash
# The browser stage: builds the viewer to WebAssembly in its own folder and
# runs the Chromium tests against it.  Its own build dir, server port and
# browser, so it can run beside the other stages.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$(bash scripts/build-web.sh build/web/site | tail -n 1)
# Bounded as a whole too: every wait inside is, but a stage must never hang CI.
timeout --kill-after=10 300 node --test-reporter=spec tests/web/viewer_web_test.mjs "$site"
