#!/usr/bin/env bash
# Runs one browser test command out of reach of the machine's other users,
# and ends everything it started, whatever happens:
# - in network and PID namespaces of its own (as root, or as any user where
#   user namespaces are allowed): the drivers' TCP ports (Marionette,
#   WebKitWebDriver) and the page server exist only on the namespace's own
#   loopback, and when this script's shell ends, the kernel ends every
#   process still in the namespace, browsers included;
# - on a private Xvfb that admits only holders of its cookie
#   (scripts/xvfb.sh), for the engines that need a display.
# Usage: tests/web/isolated.sh COMMAND...
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ "${WEB_TEST_ISOLATED:-}" = "" ]; then
    export WEB_TEST_ISOLATED=yes
    namespaces=(--net --pid --fork --kill-child)
    if [ "$(id -u)" -eq 0 ] && unshare "${namespaces[@]}" true 2>/dev/null; then
        exec unshare "${namespaces[@]}" bash "$0" "$@"
    elif unshare --user --map-root-user "${namespaces[@]}" true 2>/dev/null; then
        exec unshare --user --map-root-user "${namespaces[@]}" bash "$0" "$@"
    fi
    echo "isolated.sh: no private network namespace here: while the tests run, other users of this machine can reach the browser drivers' ports on 127.0.0.1" >&2
    WEB_TEST_ISOLATED=no
fi
if [ "$WEB_TEST_ISOLATED" = yes ]; then
    PATH=$PATH:/usr/sbin:/sbin ip link set lo up
fi
# Browser profiles and the like go to a folder of this run's, removed with it.
TMPDIR=$(mktemp -d -t web-test.XXXXXX)
export TMPDIR
source scripts/xvfb.sh
trap 'stop_xvfb; rm -rf "$TMPDIR"' EXIT
# `timeout` ends a stage with SIGTERM: leave through the EXIT trap.
trap 'exit 143' TERM INT
start_xvfb 1600x1200x24
"$@"
