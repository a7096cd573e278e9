#!/usr/bin/env bash
# deps.sh while another package manager holds the lock: it says what it
# waits for, runs apt only once the lock is free, gives up with a message
# past its timeout, and two installs at once take turns.  Each row holds a
# private lock file (DEPS_LOCK_FILES), never the system's; apt-get is a
# stub that records its calls, id says root and dpkg-query says openbox is
# missing.  Usage: deps_lock_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
holder=""
cleanup() {
    if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
passed=0

mkdir "$work/bin"
cat >"$work/bin/id" <<'STUB'
#!/bin/bash
if [ "$1" = -u ]; then echo 0; else exec /usr/bin/id "$@"; fi
STUB
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
[ "${@: -1}" = openbox ] && exit 1
exec /usr/bin/dpkg-query "$@"
STUB
# Records "start PID ARGS" and "end PID"; an install waits for $APT_GO when
# it is set, to show who runs meanwhile; "early" when the test's lock was
# still held.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
[ -e "$WORK/released" ] || echo "early $$" >>"$WORK/apt.log"
echo "start $$ $*" >>"$WORK/apt.log"
if [[ " $* " == *" install "* ]] && [ -n "${APT_GO:-}" ]; then
    for _ in $(seq 200); do [ -e "$APT_GO" ] && break; sleep 0.05; done
fi
echo "end $$" >>"$WORK/apt.log"
STUB
chmod 755 "$work/bin"/*
export WORK=$work PATH="$work/bin:$PATH"
lock=$work/lock-frontend
: >"$lock"

# Polls for condition "$@" for up to 10 s.
await() {
    for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done
    return 1
}
# Holds $lock until $work/let-go exists (at most 20 s), then marks it
# released.  KIND: flock, or fcntl as apt and dpkg take it.
hold() { # KIND
    rm -f "$work/held" "$work/let-go" "$work/released"
    if [ "$1" = flock ]; then
        flock -x "$lock" bash -c 'touch "$0/held"; for _ in $(seq 400); do [ -e "$0/let-go" ] && break; sleep 0.05; done' "$work" &
    else
        # struct flock on 64-bit Linux: short type, short whence, off_t
        # start, off_t len, pid_t pid; a write lock on the whole file.
        perl -MFcntl -e 'open(my $fh, "+<", $ARGV[0]) or die "$!";
            fcntl($fh, F_SETLKW, pack("s s x4 q q i x4", F_WRLCK, SEEK_SET, 0, 0, 0)) or die "$!";
            open(my $m, ">", "$ARGV[1]/held") or die; close $m;
            for (1 .. 400) { last if -e "$ARGV[1]/let-go"; select(undef, undef, undef, 0.05) }' "$lock" "$work" &
    fi
    holder=$!
    await test -e "$work/held" || fail "the $1 lock was never taken"
}
let_go() {
    touch "$work/released" "$work/let-go"
    wait "$holder" || true
    holder=""
}
run_deps() { # OUT: deps.sh in the background, its status into OUT.status
    (status=0; DEPS_LOCK_FILES="$lock" bash "$src/scripts/deps.sh" desktop >"$1" 2>&1 || status=$?; echo "$status" >"$1.status") &
}

for kind in flock fcntl; do
    echo "--- a $kind lock held, then let go"
    [ "$kind" = flock ] || [ "$(getconf LONG_BIT)" = 64 ] || { echo "not 64-bit: the fcntl row's struct does not fit, skipped"; continue; }
    rm -f "$work/apt.log" "$work/out.status"
    hold "$kind"
    DEPS_LOCK_TIMEOUT=30 run_deps "$work/out"
    await grep -q "^deps.sh: waiting for $lock, held by process $holder (" "$work/out" ||
        { cat "$work/out"; fail "no line saying what deps.sh waits for"; }
    [ ! -e "$work/apt.log" ] || fail "apt ran while the lock was held"
    let_go
    await test -e "$work/out.status" || fail "deps.sh did not end once the lock was free"
    [ "$(cat "$work/out.status")" = 0 ] || { cat "$work/out"; fail "deps.sh exited $(cat "$work/out.status")"; }
    ! grep -q early "$work/apt.log" || fail "apt ran before the lock was let go"
    calls=$(sed -n 's/^start [0-9]* //p' "$work/apt.log")
    [[ $calls =~ ^-o\ DPkg::Lock::Timeout=[0-9]+\ update$'\n'-o\ DPkg::Lock::Timeout=[0-9]+\ install\ -y\ openbox$ ]] ||
        fail "apt was called as: $calls"
    passed=$((passed + 1))
done

echo "--- a lock held past the timeout"
rm -f "$work/apt.log" "$work/out.status"
hold flock
began=$SECONDS
DEPS_LOCK_TIMEOUT=1 run_deps "$work/out"
await test -e "$work/out.status" || fail "deps.sh did not give up after its 1 s timeout"
[ "$(cat "$work/out.status")" = 1 ] || { cat "$work/out"; fail "deps.sh exited $(cat "$work/out.status"), expected 1"; }
[ $((SECONDS - began)) -ge 1 ] || fail "deps.sh gave up before its timeout"
grep -q "^deps.sh: $lock is still held by process $holder (.*) after 1 s" "$work/out" ||
    { cat "$work/out"; fail "no message naming the lock and its holder"; }
[ ! -e "$work/apt.log" ] || fail "apt ran although the lock was never free"
let_go
passed=$((passed + 1))

echo "--- two installs at once take turns"
rm -f "$work/apt.log" "$work/a.status" "$work/b.status" "$work/go"
touch "$work/released"
export APT_GO=$work/go
DEPS_LOCK_TIMEOUT=30 run_deps "$work/a"
await grep -q install "$work/apt.log" 2>/dev/null || fail "the first install never started"
DEPS_LOCK_TIMEOUT=30 run_deps "$work/b"
await grep -q "^deps.sh: waiting for $lock, held by process" "$work/b" ||
    { cat "$work/b"; fail "the second install did not say it waits for the first"; }
touch "$work/go"
await test -e "$work/a.status" -a -e "$work/b.status" || fail "the two installs did not both end"
[ "$(cat "$work/a.status") $(cat "$work/b.status")" = "0 0" ] || { cat "$work/a" "$work/b"; fail "an install failed"; }
# Each apt call ends before the next starts: never two at once.
awk '$1 == "start" { if (open) bad = 1; open = 1 } $1 == "end" { open = 0 } END { exit bad }' "$work/apt.log" ||
    { cat "$work/apt.log"; fail "two apt calls overlapped"; }
[ "$(grep -c '^start .* install -y openbox$' "$work/apt.log")" = 2 ] || fail "not two installs"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
