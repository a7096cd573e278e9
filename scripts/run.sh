#!/usr/bin/env bash
# Installs what is missing, builds the viewer and opens it.  Without a
# display it runs the viewer on a private Xvfb, saves a screenshot of its
# window and closes it with Escape.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target cylcone >/dev/null
viewer="$PWD/build/release/scene/cylcone"

if [ -n "${DISPLAY:-}" ]; then
    exec "$viewer"
fi

shot="$PWD/out/screenshot.png"
mkdir -p out
source scripts/xvfb.sh
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    stop_xvfb
}
trap cleanup EXIT
start_xvfb

"$viewer" &
pid=$!
# Wait (bounded) for the window, then for its first frame: a grey corner.
id=$(await_window "Cylindre et cone") || { echo "the viewer window did not appear" >&2; exit 1; }
for _ in $(seq 200); do
    import -window "$id" "$shot" 2>/dev/null &&
        case "$(convert "$shot" -format '%[fx:int(255*p{2,2}.r+0.5)]' info:)" in 127 | 128) break ;; esac
    sleep 0.05
done
echo "screenshot: $shot"

xdotool mousemove 200 200 key Escape
await_exit "$pid" && status=0 || status=$?
pid=""
echo "viewer exited with status $status"
exit "$status"
