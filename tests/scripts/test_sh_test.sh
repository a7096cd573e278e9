#!/usr/bin/env bash
# The test command's stage runner, dry (TEST_DRY_RUN: nothing installed or
# run, each stage half a second): an unknown stage name, a selection, every
# stage, how many run at once and in what order, and how failed and skipped
# stages end the command.  Usage: test_sh_test.sh SOURCE_DIR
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
# runs test.sh dry with its logs in a fresh folder; sets out, status and logs
dry() { # DRY_RUN_VALUE ARGS...
    local value=$1
    shift
    logs=$work/logs-$RANDOM
    status=0
    out=$(TEST_LOGS=$logs TEST_DRY_RUN=$value bash "$src/scripts/test.sh" "$@" 2>&1) || status=$?
}
# Most stages running at once, from the start and end events.
most_at_once() { awk '$1 == "start" { n++; if (n > most) most = n } $1 == "end" { n-- } END { print most }' "$logs/events"; }
line_of() { grep -n "^$1\$" "$logs/events" | cut -d: -f1; }
summary() { sed -n '/^== summary/,$p' <<<"$out" | tail -n +2 | awk '{print $1, $2}'; }

listing=$(bash "$src/scripts/test.sh" --list | tail -n +2)
mapfile -t all < <(awk '{print $1}' <<<"$listing")
check "--list names today's stages" [ "${#all[@]}" -ge 6 ]

dry 1 unit nosuchstage
check "an unknown name exits 2 (got $status)" [ "$status" -eq 2 ]
check "an unknown name is named" grep -q "unknown stage 'nosuchstage'" <<<"$out"
check "an unknown name prints the list" [ "$(tail -n "${#all[@]}" <<<"$out")" = "$listing" ]
check "an unknown name runs nothing" [ -z "$(grep '^run: ' <<<"$out")" ]

dry 1 browsers unit
check "a selection exits 0 (got $status)" [ "$status" -eq 0 ]
check "a selection runs only its stages" [ "$(grep '^run: ' <<<"$out" | awk '{print $2}' | sort | tr '\n' ' ')" = "browsers unit " ]
check "a selection installs only its stages' packages, in the table's order" \
    [ "$(cat "$logs/apt.log")" = $'packages for unit: run unit adapters\npackages for browsers: web browsers' ]
check "a selection's summary, in the table's order" [ "$(summary)" = $'unit passed\nbrowsers passed' ]

dry 1
check "no stage named: all run" [ "$(grep -c '^run: ' <<<"$out")" -eq "${#all[@]}" ]
check "no stage named: summary of all, in the table's order" \
    [ "$(summary | awk '{print $1}')" = "$(printf '%s\n' "${all[@]}")" ]
check "every stage's time as it ends" [ "$(grep -cE '^== [a-z0-9_-]+ passed in [0-9]+ s' <<<"$out")" -eq "${#all[@]}" ]
check "two stages at a time, not more (got $(most_at_once))" [ "$(most_at_once)" -eq 2 ]
others_at_fuzz=$(awk '$1 == "start" { n++ } $1 == "end" { n-- } $0 == "start fuzz" { print n - 1; exit }' "$logs/events")
check "the fuzz stage starts with no other stage running ($others_at_fuzz)" [ "$others_at_fuzz" -eq 0 ]
check "no stage starts beside the fuzz stage" [ "$(line_of "end fuzz")" -eq $(($(line_of "start fuzz") + 1)) ]

# ctest outlasting windows frees a slot packages must not take (ctest's 5 s
# leave room for a loaded machine's slower turns of the runner).
dry "ctest=0/5"
check "packages starts only after ctest ends" [ "$(line_of "start packages")" -gt "$(line_of "end ctest")" ]
check "a free slot goes to the next ready stage" [ "$(line_of "start browsers")" -lt "$(line_of "end ctest")" ]

TEST_SERIAL=1 dry 1
check "TEST_SERIAL=1: one stage at a time (got $(most_at_once))" [ "$(most_at_once)" -eq 1 ]
check "TEST_SERIAL=1: in the table's order" \
    [ "$(awk '$1 == "start" {print $2}' "$logs/events")" = "$(printf '%s\n' "${all[@]}")" ]

dry "packages=77" packages unit
check "a skipped stage (77) leaves the status 0 (got $status)" [ "$status" -eq 0 ]
check "a skipped stage is reported" [ "$(summary)" = $'unit passed\npackages skipped' ]

dry "unit=1 packages=77" packages unit fuzz
check "a failed stage makes the status 1 (got $status)" [ "$status" -eq 1 ]
check "a failed stage does not stop the others" [ "$(summary)" = $'fuzz passed\nunit failed\npackages skipped' ]

# CPU: each stage's and the total in the summary (also in the logs); a
# passed stage more than a quarter above its figure in .ci/cpu-baseline
# flagged, without failing the command; one at a quarter above, and a
# skipped one, not.
recorded() { awk -v name="$1" '$1 == name { print $2 }' "$src/.ci/cpu-baseline"; }
minutes() { echo "$(($1 / 60)) min $(($1 % 60)) s"; }
unit_cpu=$(($(recorded unit) * 5 / 4)) browsers_cpu=$(($(recorded browsers) * 5 / 4 + 1))
skipped_cpu=$(($(recorded packages) * 2))
check "the baseline records unit, browsers and packages, each above a minute" \
    [ "$((unit_cpu >= 75 && browsers_cpu >= 75 && skipped_cpu >= 120))" = 1 ]
dry "unit=0/0.5/$unit_cpu browsers=0/0.5/$browsers_cpu packages=77/0.5/$skipped_cpu" unit browsers packages
row() { grep "^  $1 " <<<"$out"; }
check "each stage's CPU in the summary" \
    [ "$(row unit | grep -c "CPU $(minutes "$unit_cpu")")$(row packages | grep -c "CPU $(minutes "$skipped_cpu")")" = 11 ]
check "the total CPU beside the wall time" \
    grep -q "^== summary: .* in all, CPU $(minutes $((unit_cpu + browsers_cpu + skipped_cpu))) " <<<"$out"
check "more than a quarter above the baseline: flagged" grep -qE "grew: \+2[6-9]% on the [0-9]" <<<"$(row browsers)"
check "a quarter above: not flagged" [ -z "$(row unit | grep grew)" ]
check "a skipped stage: not flagged" [ -z "$(row packages | grep grew)" ]
check "the flagged stages named at the end" grep -qx "== CPU more than a quarter above .ci/cpu-baseline: browsers .*" \
    <<<"$(tail -n 1 <<<"$out")"
check "growth does not fail the command (status $status)" [ "$status" -eq 0 ]
check "the summary kept in the logs" [ "$(cat "$logs/summary")" = "$(sed -n '/^== summary/,$p' <<<"$out")" ]

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
