#!/usr/bin/env bash
# The browser stage: builds the viewer to WebAssembly and runs its tests in
# Chromium, Firefox ESR and WebKitGTK, one engine after another, each in its
# own namespaces with its own Xvfb (isolated.sh).  Every engine runs even if
# an earlier one failed; the stage fails if any did.
# WEB_ENGINES="chromium webkit" runs only those.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/deps.sh web browsers
site=$(bash scripts/build-web.sh build/web/site | tail -n 1)
echo "== the browsers' private namespaces =="
timeout --kill-after=10 60 bash tests/web/isolated_test.sh
failed=()
for engine in ${WEB_ENGINES:-chromium firefox webkit}; do
    echo "== the viewer in $engine =="
    # Bounded as a whole too: every wait inside is, but a stage must never hang CI.
    timeout --kill-after=10 240 bash tests/web/isolated.sh \
        node --test-reporter=spec tests/web/viewer_web_test.mjs "$site" "$engine" || failed+=("$engine")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "the viewer's browser tests failed in: ${failed[*]}" >&2
    exit 1
fi
