#!/usr/bin/env bash
# Builds this example into OUT: kit.html and orbit.html, the same three.js
# scene under viewkit and under three's OrbitControls, each with one
# classic script bundled by esbuild (so they open from disk too).  three
# comes from npm at the version and integrity package-lock.json pins
# (npm ci); viewkit from the tarball scripts/build-npm.sh made.  Prints
# OUT's path last.
# Usage: examples/three/build.sh TARBALL OUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tarball=$(realpath "$1")
mkdir -p "$2"
out=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/package.json "$here"/package-lock.json "$here"/scene.js "$here"/kit.js "$here"/orbit.js "$work/"
cd "$work"
npm ci --no-audit --no-fund --silent >&2
# The kit is not in the lockfile: its tarball is this build's own.
npm install --no-save --offline --no-audit --no-fund --silent "$tarball" >&2
for page in kit orbit; do
    esbuild --bundle --format=iife --target=es2020 --log-level=warning "$page.js" --outfile="$out/$page.js"
    cp "$here/$page.html" "$out/"
done
echo "$out"
