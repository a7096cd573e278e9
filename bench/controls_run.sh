#!/usr/bin/env bash
# The kit against three's OrbitControls (controls_bench.mjs), in Chromium,
# Firefox ESR and WebKitGTK, one engine after another (each in its own
# namespaces and Xvfb, as the tests run them), then the bytes each costs a
# page, minified by esbuild and gzipped: the kit's whole module, its
# WebAssembly included, against OrbitControls' module alone (three left
# out) and with what it pulls in from three.
# Usage: bench/controls_run.sh   (WEB_ENGINES="chromium webkit" for fewer engines)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh web browsers
tarball=$(bash scripts/build-npm.sh build | tail -n 1)
work=$(mktemp -d -t controls-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
site=$work/site
# three at the version the example's lockfile pins, the kit from its tarball.
cp examples/three/package.json examples/three/package-lock.json examples/three/scene.js bench/controls_page.js "$work/"
(
    cd "$work"
    npm ci --no-audit --no-fund --silent
    npm install --no-save --offline --no-audit --no-fund --silent "$tarball"
    mkdir -p "$site"
    esbuild --bundle --format=iife --target=es2020 --log-level=warning controls_page.js --outfile="$site/page.js"
    cp "$root/bench/controls_page.html" "$site/index.html"
    weigh() { # what, then esbuild's arguments
        local what=$1
        shift
        esbuild --bundle --minify --format=esm --log-level=warning "$@" --outfile=weighed.js
        printf '{ "what": "%s", "minified": %d, "gzipped": %d }' "$what" "$(wc -c <weighed.js)" "$(gzip -9 <weighed.js | wc -c)"
    }
    orbit=node_modules/three/examples/jsm/controls/OrbitControls.js
    {
        echo '['
        weigh "viewkit (WebAssembly included)" node_modules/viewkit/index.js
        echo ','
        weigh "OrbitControls, three left out" --external:three "$orbit"
        echo ','
        weigh "OrbitControls with what it takes from three" "$orbit"
        echo ']'
    } >sizes.json
)
results=()
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for engine in ${WEB_ENGINES:-chromium firefox webkit}; do
    echo "== $engine ==" >&2
    timeout --kill-after=10 600 bash tests/web/isolated.sh node bench/controls_bench.mjs measure "$engine" "$site" >"$work/$engine.json"
    results+=("$work/$engine.json")
done
echo "load average (1, 5, 15 min): before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/controls_bench.mjs table "$work/sizes.json" "${results[@]}"
