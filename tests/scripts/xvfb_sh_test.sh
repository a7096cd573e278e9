#!/usr/bin/env bash
# The X servers scripts/xvfb.sh starts admit only their own clients: a
# client with the authority file start_xvfb exports gets in; one with no
# cookie, with another cookie, or another user who knows the file's path is
# refused, and nothing listens on TCP.  Each server has a fresh cookie, its
# directory goes with it, and a start that fails leaves nothing behind.  A
# start removes the folders of earlier servers killed before they could
# clean up, and no other folder.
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

# A run killed at its time limit: its folder stays while its server runs,
# and the next start removes it once the server has ended too.
mkdir "$work/killed"
# (bash -c reports the kill, to nowhere.)
TMPDIR="$work/killed" bash -c '(source "$1/scripts/xvfb.sh"; start_xvfb 320x240x24 && kill -9 $BASHPID); true' _ "$src" \
    2>/dev/null
mapfile -t left < <(find "$work/killed" -mindepth 1 -maxdepth 1)
[ ${#left[@]} -eq 1 ] && [ -f "${left[0]}/servers" ] || fail "the killed run left ${left[*]:-nothing}"
orphan=$(head -n 1 "${left[0]}/servers")
TMPDIR="$work/killed" remove_stale_cookie_dirs
[ -d "${left[0]}" ] || fail "the folder of a server that still runs was removed"
kill "$orphan"
for _ in $(seq 100); do kill -0 "$orphan" 2>/dev/null || break; sleep 0.05; done
TMPDIR="$work/killed" start_xvfb 320x240x24 || fail "start_xvfb after the killed run failed"
[ ! -e "${left[0]}" ] || fail "the next start left the killed run's folder ${left[0]}"
stop_xvfb
passed=$((passed + 1))

# Which folders a start removes: only this project's (by name), of this PID
# namespace, made by a process that has ended and listing no server that
# runs; only real folders, this user's, mode 0700.  name:mode:servers:removed
ns=$(pid_namespace)
sleep 0 &
dead=$!
wait "$dead"
sleep 300 &
alive=$!
trap 'kill "$alive" 2>/dev/null; stop_xvfb; rm -rf "$work"' EXIT
mkdir "$work/table" "$work/target"
touch "$work/target/keep"
rows=("cylcone-xauth.$ns.$dead.aaaaaa:700::yes"
      "cylcone-weston.$ns.$dead.bbbbbb:700::yes"
      "cylcone-xauth.$ns.$dead.cccccc:700:$dead:yes"
      "cylcone-xauth.$ns.$$.dddddd:700::no"
      "cylcone-xauth.$ns.$dead.eeeeee:700:$alive:no"
      "cylcone-xauth.$ns.$dead.ffffff:700:$dead $alive:no"
      "cylcone-xauth.$((ns + 1)).$dead.gggggg:700::no"
      "cylcone-xauth.$ns.$dead.hhhhhh:755::no"
      "cylcone-xauth.$ns.$dead:700::no"
      "xvfb-auth.$ns.$dead.iiiiii:700::no")
for row in "${rows[@]}"; do
    IFS=: read -r name mode servers _ <<<"$row"
    mkdir -m "$mode" "$work/table/$name"
    for server in $servers; do echo "$server" >>"$work/table/$name/servers"; done
done
# A link named as a stale folder, to a folder that must survive whole.
ln -s "$work/target" "$work/table/cylcone-xauth.$ns.$dead.jjjjjj"
rows+=("cylcone-xauth.$ns.$dead.jjjjjj:::no")
# A plain file named as one.
touch "$work/table/cylcone-xauth.$ns.$dead.kkkkkk"
rows+=("cylcone-xauth.$ns.$dead.kkkkkk:::no")
if [ "$(id -u)" -eq 0 ]; then
    mkdir -m 700 "$work/table/cylcone-xauth.$ns.$dead.llllll"
    chown 65534:65534 "$work/table/cylcone-xauth.$ns.$dead.llllll"
    rows+=("cylcone-xauth.$ns.$dead.llllll:::no")
fi
TMPDIR="$work/table" start_xvfb 320x240x24 || fail "start_xvfb in the table's folder failed"
for row in "${rows[@]}"; do
    IFS=: read -r name _ _ removed <<<"$row"
    gone=no
    if [ ! -e "$work/table/$name" ] && [ ! -L "$work/table/$name" ]; then gone=yes; fi
    [ "$gone" = "$removed" ] || fail "$name: removed $gone, expected $removed"
    passed=$((passed + 1))
done
[ -f "$work/target/keep" ] || fail "the link's target lost its contents"
case $XAUTHORITY in "$work/table/cylcone-xauth.$ns.$BASHPID."*) ;; *) fail "the new folder is $XAUTHORITY" ;; esac
stop_xvfb

echo "$passed passed, 0 failed"
