#!/usr/bin/env bash
# The X servers scripts/xvfb.sh starts admit only their own clients: a
# client with the authority file start_xvfb exports gets in; one with no
# cookie, with another cookie, or another user who knows the file's path is
# refused, and nothing listens on TCP.  Each server has a fresh cookie, its
# directory goes with it, and a start that fails leaves nothing behind.
# The other-user cases need root (setpriv) and are left out otherwise.
# Usage: xvfb_sh_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
source "$src/scripts/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
passed=0

# Whether a client run as "$@" (a command prefix) gets the display; a refusal
# must be the server's, for want of the right cookie.
connects() {
    local status=0
    "$@" timeout 10 xdpyinfo >/dev/null 2>"$work/err" || status=$?
    [ "$status" -eq 0 ] && return 0
    grep -Eq "Authorization required|Invalid MIT-MAGIC-COOKIE-1 key" "$work/err" ||
        fail "refused for another reason (status $status): $(cat "$work/err")"
    return 1
}

start_xvfb 640x480x24 || fail "start_xvfb failed"
n=${DISPLAY#:}
dir=$(dirname "$XAUTHORITY")
[ "$(stat -c '%a %u' "$dir")" = "700 $(id -u)" ] || fail "$dir is $(stat -c '%a, owner %u' "$dir")"

: >"$work/other-cookie"
printf 'add :%s . %s\n' "$n" "$(mcookie)" | xauth -q -f "$work/other-cookie" source -
cases=("own file:yes:env XAUTHORITY=$XAUTHORITY"
       "no cookie:no:env XAUTHORITY=/dev/null"
       "another cookie:no:env XAUTHORITY=$work/other-cookie")
if [ "$(id -u)" -eq 0 ]; then
    # Another local user who knows where the file is, as "ps" would show it.
    cases+=("another user:no:setpriv --reuid=65534 --regid=65534 --clear-groups env XAUTHORITY=$XAUTHORITY")
    setpriv --reuid=65534 --regid=65534 --clear-groups cat "$XAUTHORITY" >/dev/null 2>&1 &&
        fail "another user can read the authority file"
else
    echo "not root: the other-user cases are left out"
fi
for c in "${cases[@]}"; do
    IFS=: read -r what expected prefix <<<"$c"
    got=no
    # shellcheck disable=SC2086  # the prefix is words on purpose
    connects $prefix && got=yes
    [ "$got" = "$expected" ] || fail "$what: connected $got, expected $expected"
    passed=$((passed + 1))
done

# -nolisten tcp: no server on the display's TCP port.
if (exec 3<>"/dev/tcp/127.0.0.1/$((6000 + n))") 2>/dev/null; then fail "a server listens on TCP port $((6000 + n))"; fi
passed=$((passed + 1))

first_cookie=$(xauth -f "$XAUTHORITY" list | awk '{print $3}')
pid=$XVFB_PID
stop_xvfb
! kill -0 "$pid" 2>/dev/null || fail "the server still runs after stop_xvfb"
[ ! -e "$dir" ] || fail "$dir is still there after stop_xvfb"
start_xvfb 640x480x24 || fail "the second start_xvfb failed"
second_cookie=$(xauth -f "$XAUTHORITY" list | awk '{print $3}')
if [ "${#second_cookie}" -ne 32 ] || [ "$second_cookie" = "$first_cookie" ]; then
    fail "the second server's cookie '$second_cookie' is not a fresh one (first '$first_cookie')"
fi
connects env || fail "the second server refused its own client"
stop_xvfb
passed=$((passed + 1))

# A server that never comes up: start_xvfb fails and leaves no directory.
mkdir "$work/stub" "$work/tmp"
printf '#!/bin/sh\nexit 1\n' >"$work/stub/Xvfb"
chmod 755 "$work/stub/Xvfb"
if PATH="$work/stub:$PATH" TMPDIR="$work/tmp" start_xvfb 2>/dev/null; then fail "start_xvfb succeeded without a server"; fi
[ -z "$(ls -A "$work/tmp")" ] || fail "a failed start left $(ls "$work/tmp")"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
