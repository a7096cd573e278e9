#!/usr/bin/env bash
# The npm package's browser stage: packs the package (scripts/build-npm.sh),
# bundles the test pages (kit_page/: the cube, and three.js under the orbit
# camera) and builds both examples from the tarball, then runs
# kit_web_test.mjs and kit_three_test.mjs in Chromium, Firefox ESR and
# WebKitGTK, one engine after another, each in its own namespaces with its
# own Xvfb (each_engine.sh).
# WEB_ENGINES="chromium" runs only those.
set -euo pipefail
for arg in "$@"; do
    case $arg in
        -h | --help) echo 'usage: tests/web/run-kit.sh   (WEB_ENGINES="chromium webkit" for fewer engines)'; exit 0 ;;
        *) echo "run-kit.sh: unknown option '$arg'" >&2; exit 2 ;;
    esac
done
cd "$(dirname "$0")/../.."
root=$PWD
bash scripts/deps.sh web browsers
tarball=$(timeout --kill-after=10 600 bash scripts/build-npm.sh build | tail -n 1)

site=$root/build/kit-site
rm -rf "$site" && mkdir -p "$site"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The test page, bundled with the installed tarball into one classic script.
cp tests/web/kit_page/page.js "$work/"
(cd "$work" && printf '{ "private": true }\n' >package.json &&
    npm install --offline --no-audit --no-fund --silent "$tarball" &&
    esbuild --bundle --format=iife --target=es2020 --log-level=warning page.js --outfile="$site/page.js")
cp tests/web/kit_page/index.html "$site/"
# The three.js test page, with three at the version the example's lockfile pins.
mkdir -p "$work/three-test" "$site/three-test"
cp examples/three/package.json examples/three/package-lock.json tests/web/kit_page/three.js "$work/three-test/"
(cd "$work/three-test" && npm ci --no-audit --no-fund --silent &&
    npm install --no-save --offline --no-audit --no-fund --silent "$tarball" &&
    esbuild --bundle --format=iife --target=es2020 --log-level=warning three.js --outfile="$site/three-test/three.js")
cp tests/web/kit_page/three.html "$site/three-test/index.html"
# The examples as a reader builds them; each three.js page in a folder of
# its own, as its index.html, the page the harness opens.
bash examples/webgl/build.sh "$tarball" "$site/webgl" >/dev/null
bash examples/three/build.sh "$tarball" "$work/three" >/dev/null
for page in kit orbit; do
    mkdir -p "$site/three-$page"
    cp "$work/three/$page.js" "$site/three-$page/"
    cp "$work/three/$page.html" "$site/three-$page/index.html"
done
# Both files run even if the first fails.
status=0
bash tests/web/each_engine.sh 300 "the npm package" tests/web/kit_web_test.mjs "$site" || status=1
bash tests/web/each_engine.sh 300 "the npm package under three.js" tests/web/kit_three_test.mjs "$site" || status=1
exit $status
