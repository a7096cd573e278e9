#!/usr/bin/env bash
# The npm package's stage, no browser: builds the tarball (scripts/build-npm.sh)
# and the native driver, installs the tarball offline into a folder that
# holds only three.js (at the version package-lock.json pins, for
# syncCamera's test), and under Debian 12's Node 18 runs the package's tests
# (package_test.mjs: the same events as the native core, in the same run,
# for the model control and the orbit camera; three_test.mjs: syncCamera
# against three's own arithmetic), imports it from an esbuild bundle,
# checks the declarations with tsc (programs using the whole API, in a page
# and in Node without the DOM library, and a file of mistakes each of which
# must be an error), and weighs the module (minified and gzipped, under a limit).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
bash scripts/deps.sh web >&2
command -v npm >/dev/null || bash scripts/deps.sh npm

echo "== the package =="
tarball=$(bash scripts/build-npm.sh build | tail -n 1)
tar tzvf "$tarball"

echo "== the native driver, under ASan and UBSan =="
cmake -S . -B build/npm-native -DVIEWKIT_NPM=ON -DBUILD_TESTING=OFF -DVIEWKIT_VIEWER=OFF -DVIEWKIT_GLUT=OFF \
    -DVIEWKIT_GLFW=OFF -DVIEWKIT_SDL2=OFF -DVIEWKIT_INSTALL=OFF -DVIEWKIT_STRICT_WARNINGS=ON -DVIEWKIT_SANITIZE=ON >/dev/null
cmake --build build/npm-native --target viewkit_npm_driver -j2 >/dev/null

source tests/npm/node18.sh
node18 "$root"
echo "== under $("${NODE18[@]}" --version) =="

# three from the lockfile (the npm cache, else the registry), then the
# tarball alone, offline: the package itself needs nothing else.
app=$(mktemp -d "$root/build/npm-app.XXXXXX")
trap 'rm -rf "$app"' EXIT
cp tests/npm/package.json tests/npm/package-lock.json tests/npm/.npmrc tests/npm/*.mjs tests/npm/*.ts "$app/"
(
    cd "$app"
    npm ci --prefer-offline --no-audit --no-fund
    npm install --no-save --offline --no-audit --no-fund "$tarball"
    VIEWKIT_DRIVER=$root/build/npm-native/view/npm/viewkit_npm_driver VIEWKIT_EVENTS=$root/tests/npm/events.txt \
        VIEWKIT_ORBIT_EVENTS=$root/tests/npm/orbit_events.txt "${NODE18[@]}" --test package_test.mjs three_test.mjs

    echo "== imported from an esbuild bundle =="
    esbuild --bundle --format=esm --platform=node --log-level=warning bundle_entry.mjs --outfile=bundle.mjs
    turned=$("${NODE18[@]}" bundle.mjs)
    [ "$turned" = "pose1 rx=0 ry=0 rz=0 kx=0 ky=90 kz=0 px=0 py=0 s=1" ] || { echo "the bundle printed: $turned" >&2; exit 1; }
    echo "ok: $turned"

    echo "== the declarations, with tsc $(tsc --version) =="
    # In a page; in Node with no DOM library, under node's and nodenext's
    # resolution (the exports map).  types_reject.ts: an unused
    # @ts-expect-error mark, a mistake the types let through, fails.
    tsc --noEmit --strict --target es2020 --module es2020 --moduleResolution node --lib es2020,dom types_check.ts types_node.ts types_reject.ts
    tsc --noEmit --strict --target es2020 --module es2020 --moduleResolution node --lib es2020 types_node.ts types_reject.ts
    tsc --noEmit --strict --target es2020 --module nodenext --moduleResolution nodenext --lib es2020 types_node.ts types_reject.ts
    echo ok

    echo "== the module's weight, minified and gzipped, WebAssembly included =="
    # The goal is 12 KiB with the orbit camera; the 1.2 package (no orbit
    # camera, no perspective) weighed 11.9.  The 1.3 core's WebAssembly
    # alone is over that, so the limit here is a guard against growth: the
    # weight measured when the orbit camera came (21.5 KiB), with room for
    # 1.5 KiB more.
    limit=23552
    esbuild --bundle --minify --format=esm --log-level=warning node_modules/viewkit/index.js --outfile=min.js
    esbuild --bundle --minify --format=esm --log-level=warning node_modules/viewkit/core.js --outfile=min-core.js
    bytes=$(gzip -9 <min.js | wc -c)
    echo "viewkit: $(wc -c <min.js) bytes minified, $bytes gzipped; without the DOM adapter (viewkit/core) $(gzip -9 <min-core.js | wc -c)"
    echo "the WebAssembly alone: $(wc -c <node_modules/viewkit/wasm.js) bytes of hex, $(gzip -9 <node_modules/viewkit/wasm.js | wc -c) gzipped"
    [ "$bytes" -le 12288 ] || echo "note: over the 12 KiB goal"
    [ "$bytes" -lt "$limit" ] || { echo "the module is $bytes bytes minified and gzipped, over the limit of $limit" >&2; exit 1; }
)
