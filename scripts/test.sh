#!/usr/bin/env bash
# The test command: installs what is missing, builds with warnings as errors
# and runs every test, in stages (the table below).
#   bash scripts/test.sh                  every stage
#   bash scripts/test.sh unit browsers    only those (and only their packages)
#   bash scripts/test.sh --list           the stages
# Two stages run at a time, each in a build folder of its own, so one's
# compiling fills the time the other spends waiting (on apt, Wine, X
# servers, browsers): whenever one ends, the first stage of the table that
# is ready starts (its packages in, what it waits for done).  A
# stage's output goes to build/test-logs/NAME.log and is printed, with the
# stage's time, when it ends; a failed stage does not stop the others.  The
# summary lists every stage: passed, failed or skipped (exit status 77: the
# package stage without root), with its time and CPU (user + system, its
# programs' too), and flags a stage whose CPU is more than a quarter above
# the figure .ci/cpu-baseline records for it.  The logs also hold the
# summary, each stage's CPU by step (NAME.steps) and each ctest run's
# tests by time (NAME-tests.txt).
# Exit status: 0 when no stage failed, 1 when one did (or packages could not
# be installed), 2 for an unknown stage name.
# The packages of the selected stages install stage by stage in the table's
# order: the first stage's in the foreground, the others' in the background.
# TEST_SERIAL=1 runs one stage at a time.  TEST_LOGS=DIR keeps the logs
# there.  TEST_DRY_RUN=1 installs and runs nothing, and writes what each
# stage would install to the logs' apt.log and when each would start and end
# to their events; TEST_DRY_RUN="unit=1 packages=77 ctest=0/2 npm=0/1/300"
# makes those stages end with that status (after that many seconds, else
# half a second; reporting that many seconds of CPU, else none).
set -uo pipefail
cd "$(dirname "$0")/.."

# ---- The stages ---------------------------------------------------------------
# To add one: a `stage` line and a function stage_NAME that runs it (under
# set -e; exit 77 to skip).  The columns: the name; the scripts/deps.sh
# groups it needs; what it waits for ("-": nothing; a stage's name, earlier
# in the table: that stage's end, if selected; "apt": every selected stage's
# packages in; "alone": no other stage running, and none starting beside
# it); its title.  The table's order is the summary's and the order stages
# start in.
names=() needs=() waits=() titles=()
stage() { names+=("$1"); needs+=("$2"); waits+=("$3"); titles+=("$4"); }
#     name      packages (deps.sh groups)            waits for    title
# The fuzzers run for a set time on both cores: a stage beside them would
# cut their runs.
stage fuzz      "run unit"                           alone        "short fuzz runs (clang, libFuzzer, ASan+UBSan)"
stage unit      "run unit adapters"                  -            "unit tests under ASan, UBSan and LSan"
# The unit stage runs the unit tests, under the sanitizers; this one every
# other test, so no test is built or run twice.
stage ctest     "run unit desktop adapters wayland"  -            "every other test, warnings as errors"
stage docs      "run unit"                           "unit ctest" "the documents' ctest patterns against both stages' tests"
stage windows   "windows wine"                       -            "the Windows build under Wine"
# It puts the kit in /usr, where ctest's builds outside the tree must not
# find it, and compares the machine's packages before and after.
stage packages  "run debs"                           "ctest apt"  "the Debian packages, installed and purged (as root)"
stage browsers  "web browsers"                       -            "the WebAssembly builds in the browsers"
stage npm       "web node18 browsers"                -            "the npm package: Node 18, a clean install, types, its pages in the browsers"

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Where a stage's CPU goes: runs one step of it and adds the step's CPU
# (its programs' user + system, whole seconds) to the logs' STAGE.steps.
step() { # TITLE COMMAND...: its status (a failed step is noted too)
    local title=$1 before status=0
    shift
    times >"$logs/$stage.times"
    before=$(cpu_seconds "$logs/$stage.times")
    "$@" || status=$?
    times >"$logs/$stage.times"
    echo "$title $(($(cpu_seconds "$logs/$stage.times") - before))" >>"$logs/$stage.steps"
    return "$status"
}
# ctest in build folder DIR, its tests by time (seconds, slowest first) in
# the logs' STAGE-tests.txt, from its JUnit report (STAGE-tests.xml) and the
# reports of unit test programs run whole (DIR/gtest-reports: their cases,
# as Suite.Case).
run_ctest() { # DIR CTEST_ARGS...
    local dir=$1 report status=0
    shift
    report=$(realpath "$logs")/$stage-tests.xml
    rm -rf "$dir/gtest-reports"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs" --output-junit "$report" "$@" || status=$?
    cat "$report" "$dir"/gtest-reports/*.xml 2>/dev/null | grep -o '<testcase [^>]*>' |
        sed -nE -e 's/.* name="([^"]*)".* time="([0-9.]*)".* classname="([^"]*)".*/\2 \3.\1/p; t' \
            -e 's/.* name="([^"]*)".* time="([0-9.]*)".*/\2 \1/p' | sort -rn >"$logs/$stage-tests.txt"
    return "$status"
}
# The ctest stage's builds, and the kits its tests build as their users
# would, through ccache: a compile already made in this run (the kit's
# objects are the same built static, shared or without SDL2) is not made
# again.  So too the packages' two builds and the browser pages.  The other
# stages compile nothing twice, so it would only cost them.  Its cache is in
# build/, so a fresh clone starts with none; depend mode reads the
# compiler's own dependency files instead of running the preprocessor once
# more.
use_ccache() {
    export CCACHE_DIR=$PWD/build/ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
}
stage_fuzz() {
    CC=clang CXX=clang++ step configure cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVIEWKIT_STRICT_WARNINGS=ON -DVIEWKIT_SANITIZE=ON -DVIEWKIT_BUILD_FUZZER=ON -DBUILD_TESTING=OFF \
        -DFUZZ_SECONDS="${FUZZ_SECONDS:-30}" >/dev/null
    # Every fuzzer the build defines (its tests run each), not the rest.
    local fuzzers
    mapfile -t fuzzers < <(cmake --build build/fuzz --target help | sed -n 's/^\.\.\. \([a-z0-9_]*_fuzzer\)$/\1/p')
    [ "${#fuzzers[@]}" -gt 0 ] || { echo "test.sh: build/fuzz defines no *_fuzzer target" >&2; return 1; }
    step build cmake --build build/fuzz -j"$jobs" --target "${fuzzers[@]}"
    step tests run_ctest build/fuzz
}
stage_unit() {
    # Each unit test program in one process: a sanitized start costs more
    # than most cases.  Only those programs are built: the ctest stage
    # builds the rest.
    step configure cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVIEWKIT_STRICT_WARNINGS=ON \
        -DVIEWKIT_SANITIZE=ON -DBUILD_TESTING=ON -DVIEWKIT_BUILD_E2E_TESTS=OFF -DVIEWKIT_TEST_PER_CASE=OFF >/dev/null
    step build cmake --build build/sanitize -j"$jobs" --target unit_tests_all
    step tests run_ctest build/sanitize -L unit
}
stage_ctest() {
    use_ccache
    step configure cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVIEWKIT_STRICT_WARNINGS=ON \
        -DBUILD_TESTING=ON -DVIEWKIT_BUILD_E2E_TESTS=ON -DVIEWKIT_UNIT_TESTS=OFF >/dev/null
    step build cmake --build build/test -j"$jobs"
    step tests run_ctest build/test
}
# The ctest stage's documents check leaves the patterns out, its build
# lacking the unit tests: they are checked here, against both builds.
stage_docs() {
    local build
    for build in build/sanitize build/test; do
        [ -e "$build/CTestTestfile.cmake" ] ||
            { echo "test.sh: the docs stage reads the tests of the unit and ctest stages: run it with them" >&2; return 1; }
    done
    step check python3 tests/docs/check_docs.py . --ctest ctest --build-dir build/test --build-dir build/sanitize
}
stage_windows() {
    bash tests/windows/wine_test.sh
}
stage_packages() {
    # The packages' static and shared builds compile the same objects, with
    # the same flags: the second takes them from the cache.
    use_ccache
    bash tests/packages/install_test.sh
}
stage_browsers() {
    # The build script's test builds a fresh tree; the viewer's page with the
    # frame meter and the GLFW example compile the same kit, scene and web
    # layer, and take them from the cache.
    use_ccache
    timeout --kill-after=10 300 bash tests/scripts/build_web_sh_test.sh .
    bash tests/web/run.sh
    bash tests/web/run-glfw.sh
}
stage_npm() {
    timeout --kill-after=10 900 bash tests/npm/run.sh
    bash tests/web/run-kit.sh
}

# ---- Choosing the stages ----------------------------------------------------------
list_stages() {
    local i
    for i in "${!names[@]}"; do printf '  %-9s %s\n' "${names[$i]}" "${titles[$i]}"; done
}
case "${1:-}" in
    -h | --help | --list)
        echo "usage: bash scripts/test.sh [STAGE...]   (no stage: all of them). Stages:"
        list_stages
        exit 0 ;;
esac
selected=()
for want in "$@"; do
    found=
    for i in "${!names[@]}"; do [ "${names[$i]}" = "$want" ] && found=$i; done
    if [ -z "$found" ]; then
        echo "test.sh: unknown stage '$want'. Stages:" >&2
        list_stages >&2
        exit 2
    fi
    selected[found]=1
done
chosen=()
for i in "${!names[@]}"; do
    if [ $# -eq 0 ] || [ -n "${selected[$i]:-}" ]; then chosen+=("$i"); fi
done
for i in "${!names[@]}"; do
    for wait in ${waits[$i]}; do
        case "$wait" in -|apt|alone) continue ;; esac
        found=
        for ((j = 0; j < i; j++)); do [ "${names[$j]}" = "$wait" ] && found=1; done
        [ -n "$found" ] || { echo "test.sh: stage ${names[$i]} waits for '$wait', no earlier stage" >&2; exit 2; }
    done
done
slots=2
[ -z "${TEST_SERIAL:-}" ] || slots=1

# ---- Logs, times and results ------------------------------------------------------
logs=${TEST_LOGS:-build/test-logs}
mkdir -p "$logs"
for i in "${chosen[@]}"; do rm -f "$logs/${names[$i]}"{.log,.result,.cpu,.apt,.steps,.times,-tests.txt,-tests.xml}; done
rm -f "$logs"/apt.{done,log} "$logs/events" "$logs/summary"
dry=${TEST_DRY_RUN:-}

human() {
    local s=$1
    if [ "$s" -ge 60 ]; then echo "$((s / 60)) min $((s % 60)) s"; else echo "$s s"; fi
}
# What `times` gives for a shell's children, in whole seconds of CPU.
cpu_seconds() {
    awk 'NR == 2 {
        n = 0
        for (f = 1; f <= 2; f++) { split($f, p, /[ms]/); n += p[1] * 60 + p[2] }
        printf "%d\n", n + 0.5 }' "$1" 2>/dev/null || echo 0
}
# Output of stages that end at the same moment is never interleaved.
say() { (flock 9; cat) 9>"$logs/.print.lock"; }

# ---- Packages ------------------------------------------------------------------------
install_for() { # STAGE_INDEX: marks the stage's packages as in (status in the marker)
    local i=$1 status=0
    # shellcheck disable=SC2086 # the groups are words
    if [ -n "$dry" ]; then
        echo "packages for ${names[$i]}: ${needs[$i]}" >>"$logs/apt.log"
    else
        bash scripts/deps.sh ${needs[$i]} || status=$?
    fi
    echo "$status" >"$logs/${names[$i]}.apt"
    return "$status"
}
# shellcheck disable=SC2086 # the groups are words
all_groups=$(for i in "${chosen[@]}"; do printf '%s\n' ${needs[$i]}; done | sort -u | tr '\n' ' ')
if [ -z "$dry" ] && [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
    # Nothing can be installed: deps.sh names everything missing, at once.
    # shellcheck disable=SC2086
    bash scripts/deps.sh $all_groups || exit 1
fi
start=$SECONDS
# The first stage's packages now, in the foreground (sudo may ask for a
# password here); the others' meanwhile, stage by stage in the table's
# order, the order stages start in.
install_for "${chosen[0]}" || exit 1
(
    for i in "${chosen[@]:1}"; do install_for "$i" || break; done
    for i in "${chosen[@]:1}"; do [ -e "$logs/${names[$i]}.apt" ] || echo 1 >"$logs/${names[$i]}.apt"; done
    touch "$logs/apt.done"
) >>"$logs/apt.log" 2>&1 </dev/null &
installer=$!
# Never leave apt half-way: an interrupted run still waits for it.
trap 'wait "$installer" 2>/dev/null' EXIT

# ---- Running -------------------------------------------------------------------------
run_stage() { # STAGE_INDEX LIVE: runs it, prints its output and time, writes its result
    local i=$1 live=$2 name=${names[$1]} log=$logs/${names[$1]}.log began status result seconds cpu spec pause dry_cpu
    local stage=$name # for step and run_ctest
    began=$SECONDS
    if [ "$(cat "$logs/$name.apt")" != 0 ]; then
        { echo "test.sh: the packages of stage $name could not be installed:"; cat "$logs/apt.log"; } >"$log"
        status=1
    elif [ -n "$dry" ]; then
        # shellcheck disable=SC2086 # NAME=STATUS[/SECONDS] words
        spec=$(printf '%s\n' $dry | sed -n "s/^$name=//p")
        IFS=/ read -r status pause dry_cpu <<<"$spec"
        status=${status:-0}
        echo "run: $name (packages: ${needs[$i]})" >"$log"
        # Long enough for stages to overlap, as real ones do.
        echo "start $name" >>"$logs/events"
        sleep "${pause:-0.5}"
        echo "end $name" >>"$logs/events"
        printf '0m0s 0m0s\n%dm%ds 0m0s\n' "$((${dry_cpu:-0} / 60))" "$((${dry_cpu:-0} % 60))" >"$logs/$name.cpu"
    else
        echo "== $name: ${titles[$i]} (started; output in $log)" | say
        if [ "$live" = 1 ]; then
            (trap 'times >"$logs/$name.cpu"' EXIT; set -e; "stage_$name") 2>&1 </dev/null | tee "$log"
            status=${PIPESTATUS[0]}
        else
            (trap 'times >"$logs/$name.cpu"' EXIT; set -e; "stage_$name") >"$log" 2>&1 </dev/null
            status=$?
        fi
    fi
    case "$status" in
        0) result=passed ;;
        77) result=skipped ;;
        *) result=failed ;;
    esac
    seconds=$((SECONDS - began))
    cpu=$(cpu_seconds "$logs/$name.cpu")
    echo "$result $seconds $cpu" >"$logs/$name.result"
    {
        if [ "$live" = 0 ] || [ -n "$dry" ]; then cat "$log"; fi
        echo "== $name $result in $(human "$seconds") (CPU $(human "$cpu"))"
    } | say
}
waits_for() { # STAGE_INDEX WORD
    [[ " ${waits[$1]} " == *" $2 "* ]]
}
ready() { # STAGE_INDEX: its packages in, the stages it waits for ended, all installs done if it waits for them
    local wait j
    [ -e "$logs/${names[$1]}.apt" ] || return 1
    for wait in ${waits[$1]}; do
        case "$wait" in
            - | alone) ;;
            apt) [ -e "$logs/apt.done" ] || return 1 ;;
            *) for j in "${chosen[@]}"; do
                   [ "${names[$j]}" != "$wait" ] || [ -e "$logs/$wait.result" ] || return 1
               done ;;
        esac
    done
}

live=0
[ "$slots" -eq 1 ] || [ "${#chosen[@]}" -eq 1 ] && live=1
# The loop's pause is a read that times out on a pipe only this shell holds:
# a sleep process every turn, for the whole run, costs more CPU than a stage's
# tests do.
exec {pause}<> <(:)
pending=("${chosen[@]}") running=()
while [ $((${#pending[@]} + ${#running[@]})) -gt 0 ]; do
    still=() hold=
    for i in "${running[@]}"; do
        [ -e "$logs/${names[$i]}.result" ] && continue
        still+=("$i")
        ! waits_for "$i" alone || hold=1
    done
    running=("${still[@]}")
    waiting=()
    for i in "${pending[@]}"; do
        if [ -z "$hold" ] && [ "${#running[@]}" -lt "$slots" ] && ready "$i"; then
            if waits_for "$i" alone; then
                # Nothing starts after it until the running stages have ended and it has.
                hold=1
                [ "${#running[@]}" -eq 0 ] || { waiting+=("$i"); continue; }
            fi
            run_stage "$i" "$live" &
            running+=("$i")
        else
            waiting+=("$i")
        fi
    done
    pending=("${waiting[@]}")
    read -rt 0.2 -u "$pause" || true
done
wait

# ---- Summary -------------------------------------------------------------------------
# A passed stage whose CPU is more than a quarter above the seconds
# .ci/cpu-baseline records for it ("NAME SECONDS" lines) is flagged, so a
# change's cost shows when it lands; it does not fail the command.
baseline=.ci/cpu-baseline
recorded() { awk -v name="$1" '$1 == name && $2 ~ /^[0-9]+$/ { print $2 }' "$baseline" 2>/dev/null; }
failed=0 total_cpu=0 grown="" rows=""
for i in "${chosen[@]}"; do
    read -r result seconds cpu <"$logs/${names[$i]}.result" || result=failed seconds=0 cpu=0
    note=""
    was=$(recorded "${names[$i]}")
    if [ "$result" = passed ] && [ "${was:-0}" -gt 0 ] && [ $((cpu * 4)) -gt $((was * 5)) ]; then
        note="  grew: +$((((cpu - was) * 100 + was - 1) / was))% on the $(human "$was") recorded"
        grown+=" ${names[$i]}"
    fi
    rows+=$'\n'"$(printf '  %-9s %-8s %-13s CPU %s%s' "${names[$i]}" "$result" "$(human "$seconds")" "$(human "$cpu")" "$note")"
    total_cpu=$((total_cpu + cpu))
    [ "$result" != failed ] || failed=1
done
summary="== summary: $(human $((SECONDS - start))) in all, CPU $(human "$total_cpu") (user + system)$rows"
if [ -n "$grown" ]; then
    summary+=$'\n'"== CPU more than a quarter above $baseline:$grown (on a slower machine than the one that"
    summary+=" recorded it, every stage shows)"
fi
echo "$summary" | tee "$logs/summary" | say
exit "$failed"
