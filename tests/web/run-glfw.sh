#!/usr/bin/env bash
# The GLFW example's browser stage: builds examples/glfw to WebAssembly and
# runs its tests in Chromium, Firefox ESR and WebKitGTK, one engine after
# another, each in its own namespaces with its own Xvfb (isolated.sh).
# WEB_ENGINES="chromium" runs only those.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/deps.sh browsers # the build script installs its own
# Bounded as a whole too: every wait inside is, but a stage must never hang CI.
site=$(timeout --kill-after=10 600 bash scripts/build-web-glfw.sh | tail -n 1)
failed=()
for engine in ${WEB_ENGINES:-chromium firefox webkit}; do
    echo "== the GLFW example in $engine =="
    timeout --kill-after=10 180 bash tests/web/isolated.sh \
        node --test-reporter=spec tests/web/glfw_example_test.mjs "$site" "$engine" || failed+=("$engine")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "the GLFW example's browser tests failed in: ${failed[*]}" >&2
    exit 1
fi
