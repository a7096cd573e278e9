# shellcheck shell=bash
# Sourced: start_xvfb starts a private Xvfb and exports DISPLAY and
# XAUTHORITY for it; stop_xvfb ends it for certain; await_window and
# await_exit are the bounded waits for a program run on it.
#
# The server admits only clients that show its cookie: a fresh random one
# per server, in an authority file inside a directory only this user can
# enter (mktemp -d makes it 0700), removed with the server.  Without -auth
# an Xvfb lets every local user in to read its windows and send input.
#
# A random display number from a large range keeps a server that is still
# shutting down from sharing a number (and its socket files) with a new one.
#
# A run killed at its time limit never reaches stop_xvfb, so each start
# first removes the folders earlier ones left: see remove_stale_cookie_dirs.
# Run rather than sourced, it only answers --help: sourced, it reads none
# of its caller's arguments.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    usage="usage: source scripts/xvfb.sh   (then start_xvfb [WxHxDEPTH], stop_xvfb, await_window TITLE [SECONDS], await_exit PID [SECONDS])"
    for arg in "$@"; do
        case $arg in
            -h | --help) echo "$usage"; exit 0 ;;
            -*) echo "xvfb.sh: unknown option '$arg'" >&2; echo "$usage" >&2; exit 2 ;;
        esac
    done
    echo "xvfb.sh: meant to be sourced, not run" >&2
    echo "$usage" >&2
    exit 2
fi
XVFB_PID=""
XVFB_AUTH_DIR=""

# Prints "yes" if process $1 of this PID namespace runs (as any user), "no"
# if it has ended.
process_runs() {
    local said
    said=$( (LC_ALL=C; kill -0 "$1") 2>&1) && { echo yes; return; }
    case $said in *"No such process"*) echo no ;; *) echo yes ;; esac
}

# This process's PID namespace, as a number; empty where it cannot be read.
pid_namespace() {
    local ns
    # readlink's own /proc/self: a child shares this shell's namespace, and
    # /proc may be another namespace's, where this shell's number is another's.
    ns=$(readlink /proc/self/ns/pid 2>/dev/null) || return 0
    ns=${ns//[^0-9]/}
    echo "$ns"
}

# Removes from folder $1 (default: the temporary folder) the private folders
# that this project's X server starts made and whose servers have ended:
# named cylcone-KIND.NAMESPACE.PID.XXXXXX, where PID is the process that
# made it, in that PID namespace, and the file "servers" in it lists the
# server processes started for it.  Only real folders (never a link), owned
# by this user and private to them (0700), whose maker and servers of this
# namespace have all ended; a folder made in another namespace is left alone.
remove_stale_cookie_dirs() {
    local tmp=${1:-${TMPDIR:-/tmp}} ns dir name pid server live
    ns=$(pid_namespace)
    [ -n "$ns" ] || return 0
    for dir in "$tmp"/cylcone-xauth.* "$tmp"/cylcone-weston.*; do
        name=${dir##*/}
        [[ $name =~ ^cylcone-(xauth|weston)\.([0-9]+)\.([0-9]+)\.[A-Za-z0-9]{6}$ ]] || continue
        [ "${BASH_REMATCH[2]}" = "$ns" ] || continue
        pid=${BASH_REMATCH[3]}
        if [ -L "$dir" ] || [ ! -d "$dir" ] || [ ! -O "$dir" ] || [ "$(stat -c %a "$dir")" != 700 ]; then continue; fi
        live=$(process_runs "$pid")
        if [ "$live" = no ] && [ -f "$dir/servers" ] && [ ! -L "$dir/servers" ]; then
            while read -r server; do
                [[ $server =~ ^[0-9]+$ ]] || { live=yes; break; }
                [ "$(process_runs "$server")" = no ] || { live=yes; break; }
            done <"$dir/servers"
        fi
        if [ "$live" = no ]; then rm -rf -- "$dir"; fi
    done
}

start_xvfb() {
    local size=${1:-1024x768x24} n auth owner=$BASHPID
    remove_stale_cookie_dirs
    XVFB_AUTH_DIR=$(mktemp -d -t "cylcone-xauth.$(pid_namespace).$owner.XXXXXX") || return 1
    auth=$XVFB_AUTH_DIR/Xauthority
    for _ in $(seq 20); do
        n=$((100 + RANDOM % 30000))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        # The cookie goes to xauth on its input, never on a command line
        # that other users can read in ps.
        : >"$auth"
        printf 'add :%s . %s\n' "$n" "$(mcookie)" | xauth -q -f "$auth" source - || break
        # -noreset: otherwise the server resets when the readiness probe
        # below disconnects, and a client connecting meanwhile is refused.
        Xvfb ":$n" -auth "$auth" -screen 0 "$size" -nolisten tcp -noreset >/dev/null 2>&1 &
        XVFB_PID=$!
        # The folder stays while the server runs, even if this shell is gone.
        echo "$XVFB_PID" >>"$XVFB_AUTH_DIR/servers"
        for _ in $(seq 200); do
            if DISPLAY=":$n" XAUTHORITY="$auth" xwininfo -root >/dev/null 2>&1; then
                export DISPLAY=":$n" XAUTHORITY="$auth" LIBGL_ALWAYS_SOFTWARE=1
                return 0
            fi
            kill -0 "$XVFB_PID" 2>/dev/null || break  # lost the number: try another
            sleep 0.05
        done
        end_xvfb_process
    done
    stop_xvfb
    echo "could not start Xvfb" >&2
    return 1
}

stop_xvfb() {
    end_xvfb_process
    # The cookie goes with its server.
    if [ -n "$XVFB_AUTH_DIR" ]; then rm -rf "$XVFB_AUTH_DIR"; fi
    XVFB_AUTH_DIR=""
}

# Safe under set -e: every step may find the server already gone.
end_xvfb_process() {
    [ -n "$XVFB_PID" ] || return 0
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
