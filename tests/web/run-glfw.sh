#!/usr/bin/env bash
# The GLFW example's browser stage: builds examples/glfw to WebAssembly and
# runs its tests in Chromium, Firefox ESR and WebKitGTK, one engine after
# another, each in its own namespaces with its own Xvfb (each_engine.sh).
# WEB_ENGINES="chromium" runs only those.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/deps.sh browsers # the build script installs its own
# Bounded: a stage must never hang CI.
site=$(timeout --kill-after=10 600 bash scripts/build-web-glfw.sh | tail -n 1)
bash tests/web/each_engine.sh 180 "the GLFW example" tests/web/glfw_example_test.mjs "$site"
