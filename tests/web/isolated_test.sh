#!/usr/bin/env bash
# What isolated.sh promises the browser tests, checked:
# 1. a TCP port opened inside (as the drivers open theirs) cannot be reached
#    from outside;
# 2. when the run is stopped by `timeout`, a process that left its process
#    group (as the browsers do) ends with it, and so does its temporary
#    folder.
# Where no namespace can be made, isolated.sh says so and only 2's folder
# is checked.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d -t isolated-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "isolated_test: $*" >&2; exit 1; }

# 1: a server inside writes its port and stays until told to stop.
bash tests/web/isolated.sh node -e '
  const fs = require("fs"), [port, stop] = process.argv.slice(1);
  const s = require("net").createServer().listen(0, "127.0.0.1", () => fs.writeFileSync(port, String(s.address().port)));
  const end = Date.now() + 20000;
  setInterval(() => { if (fs.existsSync(stop) || Date.now() > end) process.exit(0); }, 25);
' "$work/port" "$work/stop" 2>"$work/err" &
inside=$!
for _ in $(seq 400); do [ -s "$work/port" ] && break; kill -0 "$inside" 2>/dev/null || break; sleep 0.05; done
[ -s "$work/port" ] || fail "the server inside never started: $(cat "$work/err")"
if grep -q "no private network namespace" "$work/err"; then
    echo "isolated_test: no namespaces here; the port check is skipped"
else
    reached=$(node -e '
      const c = require("net").connect(Number(process.argv[1]), "127.0.0.1");
      c.on("connect", () => { console.log("yes"); c.destroy(); });
      c.on("error", () => console.log("no"));
      setTimeout(() => { console.log("no"); process.exit(0); }, 3000).unref();
    ' "$(cat "$work/port")")
    [ "$reached" = no ] || fail "port $(cat "$work/port") opened inside isolated.sh is reachable from outside"
fi
touch "$work/stop"
wait "$inside" || fail "the server inside failed: $(cat "$work/err")"

# 2: a detached sleeper, and the run stopped after its start.  The sleeper's
# PID as this side sees it comes from /proc, which is this side's.
status=0
timeout --kill-after=10 5 bash tests/web/isolated.sh bash -c '
  echo "$TMPDIR" >"$1/tmpdir"
  setsid sh -c "cut -d\" \" -f4 /proc/self/stat >\"$1/pid\"; exec sleep 1000" &
  exec sleep 1000
' _ "$work" 2>/dev/null || status=$?
[ "$status" -eq 124 ] || fail "the stopped run exited $status, not 124"
[ -s "$work/pid" ] && [ -s "$work/tmpdir" ] || fail "the run inside never started"
for _ in $(seq 100); do kill -0 "$(cat "$work/pid")" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$(cat "$work/pid")" 2>/dev/null; then
    kill "$(cat "$work/pid")"
    fail "a detached process outlived the stopped run"
fi
[ ! -e "$(cat "$work/tmpdir")" ] || fail "the run's temporary folder outlived it"
echo "isolated_test: 2 passed, 0 failed"
