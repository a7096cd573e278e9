#!/usr/bin/env bash
# The test command: installs what is missing, builds with warnings as errors
# and runs every test, in stages (the table below).
#   bash scripts/test.sh                  every stage
#   bash scripts/test.sh unit browsers    only those (and only their packages)
#   bash scripts/test.sh --list           the stages
# Stages run in two lanes side by side: a lane runs its stages one after
# another, in the table's order, each in a build folder of its own, so CPU
# work in one lane fills the time the other spends waiting (on apt, Wine,
# X servers, browsers).  A stage's output goes to build/test-logs/NAME.log
# and is printed, with the stage's time, when it ends; a failed stage does
# not stop the others.  The summary lists every stage: passed, failed or
# skipped (exit status 77: the package stage without root), with its time.
# Exit status: 0 when no stage failed, 1 when one did (or packages could not
# be installed), 2 for an unknown stage name.
# The packages of every selected stage install in the background, stage by
# stage in the order the lanes need them; each stage starts once its own are
# in.  TEST_SERIAL=1 runs every stage in one lane.  TEST_DRY_RUN=1 installs
# and runs nothing: it prints what each stage would install and run, and
# TEST_DRY_RUN="unit=1 packages=77" makes those stages end with that status.
set -uo pipefail
cd "$(dirname "$0")/.."

# ---- The stages ---------------------------------------------------------------
# To add one: a `stage` line (name, lane, scripts/deps.sh groups, title) and
# a function stage_NAME that runs it (under set -e; exit 77 to skip).  The
# table's order is the summary's and, within a lane, the running order.
names=() lanes=() needs=() titles=()
stage() { names+=("$1"); lanes+=("$2"); needs+=("$3"); titles+=("$4"); }
#     name      lane  packages (deps.sh groups)           title
stage fuzz      1     "run unit"                          "short fuzz runs (clang, libFuzzer, ASan+UBSan)"
stage unit      1     "run unit adapters"                 "unit tests under ASan, UBSan and LSan"
stage ctest     1     "run unit desktop adapters wayland" "all tests, warnings as errors"
stage windows   2     "windows wine"                      "the Windows build under Wine"
stage packages  1     "run debs"                          "the Debian packages, installed and purged (as root)"
stage browsers  2     "web browsers"                      "the WebAssembly builds in the browsers"

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

stage_fuzz() {
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIEWKIT_STRICT_WARNINGS=ON \
        -DVIEWKIT_SANITIZE=ON -DVIEWKIT_BUILD_FUZZER=ON -DBUILD_TESTING=OFF -DFUZZ_SECONDS="${FUZZ_SECONDS:-30}" >/dev/null
    cmake --build build/fuzz -j"$jobs" --target event_fuzzer core_fuzzer
    ctest --test-dir build/fuzz --output-on-failure -j"$jobs"
}
stage_unit() {
    cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVIEWKIT_STRICT_WARNINGS=ON -DVIEWKIT_SANITIZE=ON \
        -DBUILD_TESTING=ON -DVIEWKIT_BUILD_E2E_TESTS=OFF >/dev/null
    cmake --build build/sanitize -j"$jobs"
    ctest --test-dir build/sanitize --output-on-failure -j"$jobs" -L unit
}
stage_ctest() {
    cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVIEWKIT_STRICT_WARNINGS=ON -DBUILD_TESTING=ON \
        -DVIEWKIT_BUILD_E2E_TESTS=ON >/dev/null
    cmake --build build/test -j"$jobs"
    ctest --test-dir build/test --output-on-failure -j"$jobs"
}
stage_windows() {
    bash tests/windows/wine_test.sh
}
stage_packages() {
    # It compares the machine's packages before and after, and puts the kit
    # in /usr, where stage ctest's outside-the-tree builds must not find it:
    # it shares ctest's lane, after it, and waits for every install.
    wait_for_all_packages
    bash tests/packages/install_test.sh
}
stage_browsers() {
    timeout --kill-after=10 300 bash tests/scripts/build_web_sh_test.sh .
    bash tests/web/run.sh
    bash tests/web/run-glfw.sh
}

# ---- Choosing the stages ----------------------------------------------------------
list_stages() {
    local i
    for i in "${!names[@]}"; do printf '  %-9s %s\n' "${names[$i]}" "${titles[$i]}"; done
}
case "${1:-}" in
    -h | --help | --list)
        echo "Usage: bash scripts/test.sh [STAGE...]   (no stage: all of them). Stages:"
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
if [ -n "${TEST_SERIAL:-}" ]; then
    for i in "${chosen[@]}"; do lanes[i]=1; done
fi
used_lanes=$(for i in "${chosen[@]}"; do echo "${lanes[$i]}"; done | sort -un)

# ---- Logs, times and results ------------------------------------------------------
logs=${TEST_LOGS:-build/test-logs}
mkdir -p "$logs"
for i in "${chosen[@]}"; do rm -f "$logs/${names[$i]}".{log,result,cpu,apt}; done
rm -f "$logs"/apt.{done,log}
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
# order, which puts each lane's early stages' packages early.
install_for "${chosen[0]}" || exit 1
(
    for i in "${chosen[@]:1}"; do install_for "$i" || break; done
    for i in "${chosen[@]:1}"; do [ -e "$logs/${names[$i]}.apt" ] || echo 1 >"$logs/${names[$i]}.apt"; done
    touch "$logs/apt.done"
) >>"$logs/apt.log" 2>&1 </dev/null &
installer=$!
# Never leave apt half-way: an interrupted run still waits for it.
trap 'wait "$installer" 2>/dev/null' EXIT

wait_for_file() { # FILE: bounded, as apt on a slow mirror may take long
    local began=$SECONDS
    while [ ! -e "$1" ]; do
        [ $((SECONDS - began)) -lt 3600 ] || { echo "test.sh: gave up waiting for $1" >&2; return 1; }
        sleep 0.2
    done
}
wait_for_all_packages() {
    wait_for_file "$logs/apt.done"
}

# ---- Running -------------------------------------------------------------------------
run_stage() { # STAGE_INDEX LIVE: runs it, prints its output and time, writes its result
    local i=$1 live=$2 name=${names[$1]} log=$logs/${names[$1]}.log began status result seconds cpu
    began=$SECONDS
    if ! wait_for_file "$logs/$name.apt" || [ "$(cat "$logs/$name.apt")" != 0 ]; then
        { echo "test.sh: the packages of stage $name could not be installed:"; cat "$logs/apt.log"; } >"$log"
        status=1
    elif [ -n "$dry" ]; then
        # shellcheck disable=SC2086 # NAME=STATUS words
        status=$(printf '%s\n' $dry | sed -n "s/^$name=//p")
        echo "run: $name (packages: ${needs[$i]})" >"$log"
        status=${status:-0}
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
run_lane() { # LANE LIVE
    local i
    for i in "${chosen[@]}"; do
        [ "${lanes[$i]}" = "$1" ] && run_stage "$i" "$2"
    done
    return 0
}

live=0
[ "$(echo "$used_lanes" | wc -w)" -eq 1 ] && live=1
lane_pids=()
for lane in $used_lanes; do
    run_lane "$lane" "$live" &
    lane_pids+=($!)
done
wait "${lane_pids[@]}"

# ---- Summary -------------------------------------------------------------------------
failed=0
summary="== summary: $(human $((SECONDS - start))) in all"
for i in "${chosen[@]}"; do
    read -r result seconds cpu <"$logs/${names[$i]}.result" || result=failed seconds=0
    summary+=$'\n'"$(printf '  %-9s %-8s %s' "${names[$i]}" "$result" "$(human "$seconds")")"
    [ "$result" != failed ] || failed=1
done
echo "$summary" | say
exit "$failed"
