#!/usr/bin/env bash
# The kit against three's OrbitControls and camera-controls
# (controls_bench.mjs), in Chromium, Firefox ESR and WebKitGTK, one engine
# after another (each in its own namespaces and Xvfb, as the tests run
# them), then the bytes each costs a page, minified by esbuild and gzipped:
# the kit's whole module as a three.js page takes it (createView and
# syncCamera, its WebAssembly included); camera-controls and OrbitControls
# with three left out; OrbitControls with what it takes from three.  three
# and camera-controls come from npm at the versions and integrity
# controls_package-lock.json pins.
set -euo pipefail
usage() { echo 'usage: bench/controls_run.sh   (WEB_ENGINES="chromium webkit" for fewer engines)'; }
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        *) echo "controls_run.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh web browsers
tarball=$(bash scripts/build-npm.sh build | tail -n 1)
work=$(mktemp -d -t controls-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
site=$work/site
cp bench/controls_package.json "$work/package.json"
cp bench/controls_package-lock.json "$work/package-lock.json"
cp examples/three/scene.js bench/controls_page.js "$work/"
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
    printf "export { createView } from 'viewkit';\nexport { syncCamera } from 'viewkit/three';\n" >kit-entry.js
    orbit=node_modules/three/examples/jsm/controls/OrbitControls.js
    {
        echo '['
        weigh "viewkit: createView and syncCamera, WebAssembly included" kit-entry.js
        echo ','
        weigh "camera-controls, three left out" --external:three node_modules/camera-controls/dist/camera-controls.module.js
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
    timeout --kill-after=10 900 bash tests/web/isolated.sh node bench/controls_bench.mjs measure "$engine" "$site" >"$work/$engine.json"
    results+=("$work/$engine.json")
done
echo "load average (1, 5, 15 min): before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/controls_bench.mjs table "$work/sizes.json" "${results[@]}"
