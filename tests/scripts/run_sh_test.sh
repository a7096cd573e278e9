#!/usr/bin/env bash
# scripts/run.sh as a user meets it, on a fresh copy of the tree with no
# display: two runs at once both succeed with screenshots of their own, and a
# run that cannot take a real screenshot says so, exits 1 and keeps none.
# Usage: run_sh_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The tree as a fresh clone has it: no build, no screenshots.
tar -C "$src" --exclude=./build --exclude=./out --exclude=./.git -cf - . | tar -C "$work" -xf -
unset DISPLAY

(bash "$work/scripts/run.sh" >"$work/a.log" 2>&1; echo $? >"$work/a.status") &
bash "$work/scripts/run.sh" >"$work/b.log" 2>&1 && echo 0 >"$work/b.status" || echo $? >"$work/b.status"
wait
for r in a b; do
    echo "--- run $r"
    cat "$work/$r.log"
    [ "$(cat "$work/$r.status")" = 0 ] || fail "run $r exited $(cat "$work/$r.status")"
    grep -qx "run.sh: viewer built: $work/build/release/scene/cylcone (start it again with that path)" "$work/$r.log" ||
        fail "run $r did not say where the viewer is"
done
shots=$(sed -n 's/^run.sh: screenshot of the first frame: //p' "$work/a.log" "$work/b.log")
[ "$(echo "$shots" | sort -u | wc -l)" = 2 ] || fail "not two distinct screenshots: $shots"
for shot in $shots; do
    [ "$(identify -format '%m %wx%h' "$shot")" = "PNG 300x300" ] || fail "$shot is not a 300 x 300 PNG"
done

# import that always fails: nothing real can be taken.
mkdir "$work/stub"
printf '#!/bin/sh\nexit 1\n' >"$work/stub/import"
chmod 755 "$work/stub/import"
before=$(ls "$work/out" | wc -l)
status=0
PATH="$work/stub:$PATH" bash "$work/scripts/run.sh" >"$work/c.log" 2>&1 || status=$?
echo "--- run without a working screenshot tool"
cat "$work/c.log"
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
! grep -q "screenshot of the first frame" "$work/c.log" || fail "claimed a screenshot it did not take"
grep -q "^run.sh: no screenshot:" "$work/c.log" || fail "did not say what failed"
[ "$(ls "$work/out" | wc -l)" = "$before" ] || fail "left a file in out/"
echo "1 passed, 0 failed"
