# Sourced: start_xvfb starts a private Xvfb and exports DISPLAY for it;
# stop_xvfb ends it for certain; await_window and await_exit are the bounded
# waits for a program run on it.  A random display number from a large range
# keeps a server that is still shutting down from sharing a number (and its
# socket files) with a new one.  -noreset: by default the server resets when
# its last client leaves (the readiness probe below is one), and a program
# that connects during that reset is refused the display.
XVFB_PID=""

start_xvfb() {
    local size=${1:-1024x768x24} n
    for _ in $(seq 20); do
        n=$((100 + RANDOM % 30000))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        # -noreset: otherwise the server resets when the readiness probe
        # below disconnects, and a client connecting meanwhile is refused.
        Xvfb ":$n" -screen 0 "$size" -nolisten tcp -noreset >/dev/null 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 200); do
            if DISPLAY=":$n" xwininfo -root >/dev/null 2>&1; then
                export DISPLAY=":$n" LIBGL_ALWAYS_SOFTWARE=1
                return 0
            fi
            kill -0 "$XVFB_PID" 2>/dev/null || break  # lost the number: try another
            sleep 0.05
        done
        stop_xvfb
    done
    echo "could not start Xvfb" >&2
    return 1
}

stop_xvfb() {
    [ -n "$XVFB_PID" ] || return 0
    # Safe under set -e: every step may find the server already gone.
    kill "$XVFB_PID" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$XVFB_PID" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
}

# Prints the id of the window titled $1 once it exists; fails after $2 seconds
# (default 10).
await_window() {
    local id
    for _ in $(seq $((${2:-10} * 20))); do
        id=$(xwininfo -name "$1" 2>/dev/null | awk '/Window id:/ {print $4}')
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# Waits up to $2 seconds (default 10) for child $1 to end and returns its exit
# status, or 124 if it is still running.
await_exit() {
    for _ in $(seq $((${2:-10} * 20))); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$1" 2>/dev/null && return 124
    wait "$1"
}
