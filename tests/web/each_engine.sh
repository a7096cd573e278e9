#!/usr/bin/env bash
# Runs one browser test file against one page in each engine, one after
# another, each in its own namespaces with its own Xvfb (isolated.sh).
# Every engine runs even if an earlier one failed; fails if any did.
# Usage: each_engine.sh SECONDS_PER_ENGINE WHAT TEST_FILE PAGE_FOLDER
# WEB_ENGINES="chromium webkit" runs only those.
set -euo pipefail
limit=$1 what=$2 test_file=$3 site=$4
failed=()
for engine in ${WEB_ENGINES:-chromium firefox webkit}; do
    echo "== $what in $engine =="
    # Bounded as a whole too: every wait inside is, but a stage must never hang CI.
    timeout --kill-after=10 "$limit" bash "$(dirname "$0")/isolated.sh" \
        node --test-reporter=spec "$test_file" "$site" "$engine" || failed+=("$engine")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "$what: browser tests failed in: ${failed[*]}" >&2
    exit 1
fi
