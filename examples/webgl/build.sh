#!/usr/bin/env bash
# Builds this example into OUT: index.html and app.js, main.js bundled with
# the viewkit tarball (scripts/build-npm.sh) by esbuild into one classic
# script, which a browser also runs from disk.  Prints OUT's path last.
# Usage: examples/webgl/build.sh TARBALL OUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tarball=$(realpath "$1")
mkdir -p "$2"
out=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/main.js" "$work/"
cd "$work"
printf '{ "private": true, "type": "module" }\n' >package.json
npm install --offline --no-audit --no-fund --silent "$tarball" >&2
esbuild --bundle --format=iife --target=es2020 --log-level=warning main.js --outfile="$out/app.js"
cp "$here/index.html" "$out/"
echo "$out"
