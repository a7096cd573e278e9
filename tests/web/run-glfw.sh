#!/usr/bin/env bash
# The GLFW example's browser stage: builds examples/glfw to WebAssembly in
# its own folder and runs the Chromium tests against it.  Its own build dir,
# server port and browser, so it can run beside the other stages.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Bounded as a whole too: every wait inside is, but a stage must never hang CI.
site=$(timeout --kill-after=10 600 bash scripts/build-web-glfw.sh | tail -n 1)
timeout --kill-after=10 300 node --test-reporter=spec tests/web/glfw_example_test.mjs "$site"
