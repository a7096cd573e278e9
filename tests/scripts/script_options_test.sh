#!/usr/bin/env bash
# Every script in scripts/ and bench/, the sourced ones too: --help and -h
# print a line starting "usage:" first and exit 0; an unknown option is an error naming
# it, exit 2.  Either at once, with nothing installed, configured or built:
# each runs from a copy of its folder, with the commands that install or
# build replaced by stubs that record being called.
# Usage: script_options_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 passed=0
check() { # DESCRIPTION CONDITION...
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else echo "FAIL: $what" >&2; failures=$((failures + 1)); fi
}
mkdir "$work/tree" "$work/bin"
cp -r "$src/scripts" "$src/bench" "$work/tree/"
for tool in apt-get sudo dpkg-query cmake emcmake emcc make dpkg-buildpackage npm node esbuild Xvfb flock; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/called"\n' "$tool" "$work" >"$work/bin/$tool"
    chmod 755 "$work/bin/$tool"
done

cd "$work/tree"
for script in scripts/*.sh bench/*.sh; do
    for arg in --help -h --no-such-option; do
        rm -f "$work/called"
        status=0
        PATH="$work/bin:$PATH" timeout 10 bash "$script" "$arg" >"$work/out" 2>"$work/err" </dev/null || status=$?
        if [ "$arg" != --no-such-option ]; then
            check "$script $arg exited $status, not 0" [ "$status" -eq 0 ]
            check "$script $arg: first line '$(head -n 1 "$work/out")' does not start with usage:" \
                grep -q '^usage: ' <(head -n 1 "$work/out")
        else
            check "$script $arg exited $status, not 2" [ "$status" -eq 2 ]
            check "$script $arg: no message naming the option" grep -q -- "$arg" "$work/err"
        fi
        check "$script $arg ran: $(cat "$work/called" 2>/dev/null)" [ ! -e "$work/called" ]
        made=$(find "$work/tree" -mindepth 1 -maxdepth 1 ! -name scripts ! -name bench -printf '%f ')
        check "$script $arg made $made" [ -z "$made" ]
    done
done
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
