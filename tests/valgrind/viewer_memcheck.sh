#!/usr/bin/env bash
# Runs the real viewer under valgrind memcheck on a private Xvfb, drives a few
# hundred redraws with real input (letter keys, drags with each modifier, +
# and -), quits with Escape, and fails on any memory error or leak whose
# allocation the program itself made.  Leaks inside the GL and X libraries
# are listed but not counted.  Usage: viewer_memcheck.sh VIEWER
set -euo pipefail
viewer=$1
work=$(mktemp -d)
pid=""
source "$(dirname "$0")/../../scripts/xvfb.sh"
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/vg.log" ] && tail -40 "$work/vg.log" >&2; exit 1; }

start_xvfb 640x480x24 || fail "Xvfb did not start"
# softpipe: Mesa's plain software rasteriser, no JIT for valgrind to chase.
export GALLIUM_DRIVER=softpipe

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect --num-callers=40 \
    --log-file="$work/vg.log" "$viewer" &
pid=$!
await_window "Cylindre et cone" 60 >/dev/null || fail "no window"

xdotool mousemove 200 200
for _ in $(seq 50); do xdotool key x key Y key z; done
for mod in Shift_L Control_L Alt_L; do
    xdotool mousemove 150 150 keydown "$mod" mousedown 1
    for s in $(seq 10); do xdotool mousemove $((150 + s * 4)) $((150 + s * 3)); done
    xdotool mouseup 1 keyup "$mod"
done
xdotool key --repeat 40 plus key --repeat 60 minus key Up key Left key ctrl+Right
xdotool key Escape
await_exit "$pid" 60 || fail "viewer exit status $?"
pid=""

grep -q "ERROR SUMMARY" "$work/vg.log" || fail "no valgrind summary"
# A record is the program's when the frame right under the allocator (or
# the first frame of an error) lies in the viewer itself.
owned=$(awk -v prog="$(basename "$viewer")" '
    /^==[0-9]+== [^ ]/ && !/^==[0-9]+== +(at|by) / { inrec = 1; first = ""; head = $0; next }
    inrec && /^==[0-9]+== +(at|by) / {
        if ($0 ~ /(malloc|calloc|realloc|operator new)/) next
        if (first == "") { first = $0; if (first ~ prog || first ~ /\/(scene|view)\//) print head " <- " first }
        next
    }
    { inrec = 0 }' "$work/vg.log")
grep -E "definitely lost:|indirectly lost:|ERROR SUMMARY" "$work/vg.log" | sed 's/^==[0-9]*== */valgrind: /'
[ -z "$owned" ] || fail "the viewer's own memory errors or leaks: $owned"
echo "viewer under memcheck: no error or leak of its own"
echo "1 passed, 0 failed"
