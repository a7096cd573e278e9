#!/usr/bin/env bash
# deps.sh run by a user who is not root and has no sudo, with one package
# missing: it must name the package and the exact root command, exit 1, and
# never reach for a command that is not there.  Needs root to become that
# user (setpriv); skipped (77) otherwise.  Usage: deps_without_root_test.sh SOURCE_DIR
set -euo pipefail
src=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: cannot switch to another user, skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A PATH with only what deps.sh needs, sudo left out, and a dpkg-query that
# reports openbox as not installed (everything else as dpkg says).
mkdir "$work/bin"
for tool in bash id grep dpkg-query; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
rm "$work/bin/dpkg-query"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
[ "${@: -1}" = openbox ] && exit 1
exec /usr/bin/dpkg-query "$@"
STUB
chmod 755 "$work/bin/dpkg-query"
cp "$src/scripts/deps.sh" "$work/deps.sh"
chmod 644 "$work/deps.sh"

status=0
setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH="$work/bin" \
    bash "$work/deps.sh" desktop >"$work/out" 2>&1 || status=$?
cat "$work/out"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
grep -qx "deps.sh: these Debian packages are missing: openbox" "$work/out" || fail "missing package not named"
grep -qx "    apt-get update && apt-get install -y openbox" "$work/out" || fail "no root command to copy"
! grep -qi "not found" "$work/out" || fail "a command was not found"
echo "1 passed, 0 failed"
