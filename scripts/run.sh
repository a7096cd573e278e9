#!/usr/bin/env bash
# Installs what is missing, builds the viewer and opens it.  Without a
# display it runs the viewer on a private Xvfb, saves a screenshot of its
# first frame and closes it with Escape.  Runs from one clone may overlap:
# the install and build are locked, and every screenshot has its own name.
set -euo pipefail
usage() {
    echo "usage: scripts/run.sh   (no arguments)"
    echo "Installs what is missing, builds the viewer and opens it; without a display, takes a screenshot of its first frame."
}
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        -*) echo "run.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
[ $# -eq 0 ] || { echo "run.sh: takes no arguments, not '$1'" >&2; usage >&2; exit 2; }
cd "$(dirname "$0")/.."
fail() {
    echo "run.sh: $*" >&2
    exit 1
}

mkdir -p build out
log="$PWD/build/release-build.log"
{
    flock 9
    bash scripts/deps.sh run
    if ! { cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
        cmake --build build/release -j"$(nproc)" --target cylcone; } >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        fail "the build failed; the whole log is in $log"
    fi
} 9>build/.run.lock
viewer="$PWD/build/release/scene/cylcone"
echo "run.sh: viewer built: $viewer (start it again with that path)"

if [ -n "${DISPLAY:-}" ]; then
    exec "$viewer"
fi

echo "run.sh: no DISPLAY: running the viewer on a private X server"
shot="$PWD/out/screenshot-$(date +%Y%m%d-%H%M%S)-$$.png"
grab="$shot.part.png"
source scripts/xvfb.sh
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -f "$grab"
    stop_xvfb
}
trap cleanup EXIT
start_xvfb || fail "could not start Xvfb"

"$viewer" &
pid=$!
id=$(await_window "Cylindre et cone" 20) || fail "the viewer's window did not appear within 20 s"

# The first frame, as the geometry puts it in the 300 x 300 window (115.4
# pixels per unit, origin at the centre): a grey corner, the cylinder blue at
# (-0.2, 0.7), the cone red at (-0.1, -0.8).  Kept only once all three show.
taken=""
# Each turn's pause is a read that times out on a pipe only this shell holds:
# a sleep process per turn costs more CPU than the turn's own work.
exec {pause}<> <(:)
for _ in $(seq 400); do
    kill -0 "$pid" 2>/dev/null || fail "the viewer exited before its first frame"
    if import -window "$id" "$grab" 2>/dev/null; then
        read -r r g b cr cg cb kr kg kb < <(convert "$grab" -format \
            '%[fx:int(255*p{2,2}.r+.5)] %[fx:int(255*p{2,2}.g+.5)] %[fx:int(255*p{2,2}.b+.5)] %[fx:int(255*p{127,69}.r+.5)] %[fx:int(255*p{127,69}.g+.5)] %[fx:int(255*p{127,69}.b+.5)] %[fx:int(255*p{138,242}.r+.5)] %[fx:int(255*p{138,242}.g+.5)] %[fx:int(255*p{138,242}.b+.5)]' \
            info: 2>/dev/null) || true
        grey=$((${r:-0} >= 120 && r <= 135 && ${g:-0} >= 120 && g <= 135 && ${b:-0} >= 120 && b <= 135))
        blue=$((${cb:-0} > ${cr:-0} + 40 && cb > ${cg:-0} + 40))
        red=$((${kr:-0} > ${kg:-0} + 40 && kr > ${kb:-0} + 40))
        if [ "$grey$blue$red" = 111 ]; then
            mv "$grab" "$shot"
            taken=1
            break
        fi
    fi
    read -rt 0.05 -u "$pause" || true
done
[ -n "$taken" ] || fail "no screenshot: the window never showed the first frame (grey, blue cylinder, red cone) within 20 s"
echo "run.sh: screenshot of the first frame: $shot"

xdotool mousemove 200 200 key Escape
status=0
await_exit "$pid" || status=$?
pid=""
[ "$status" -ne 124 ] || fail "the viewer did not exit within 10 s of Escape"
[ "$status" -eq 0 ] || fail "the viewer exited with status $status after Escape"
echo "run.sh: viewer closed with Escape, exit status 0"
