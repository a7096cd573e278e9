#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those missing.  The
# groups: see usage below.  "test" takes every group, since the test command
# exercises them all, but npm: the scripts that need npm ask for it only
# when it is missing.
#
# Another package manager at work (unattended-upgrades on a fresh desktop,
# another stage of the test command) holds apt's and dpkg's locks: the
# install waits for them, saying so, for at most DEPS_LOCK_TIMEOUT seconds
# (default 600), instead of failing at once.  DEPS_LOCK_FILES names other
# lock files to wait for, so its test never touches the system's own.
set -euo pipefail

groups="run unit bench windows wine web npm node18 browsers desktop adapters debs wayland test"
usage() {
    echo "usage: scripts/deps.sh [GROUP...]   (no group: run)"
    echo "Installs the missing Debian packages of each group: $groups."
    echo "Waits up to DEPS_LOCK_TIMEOUT seconds (default 600) for another package manager to finish."
}
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        -*) echo "deps.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
lock_timeout=${DEPS_LOCK_TIMEOUT:-600}
[[ $lock_timeout =~ ^[0-9]{1,6}$ ]] || { echo "deps.sh: DEPS_LOCK_TIMEOUT must be whole seconds (now '$lock_timeout')" >&2; exit 2; }

# libx11-dev: the viewer names its X window's class; librsvg2-bin renders its PNG icons.
run_pkgs=(g++ cmake make pkg-config libglut-dev libgl-dev libopengl-dev libx11-dev librsvg2-bin libgl1-mesa-dri
          xvfb xauth x11-utils xdotool imagemagick)
# The unit, fuzz and end-to-end tests' tools; locales: the sources the pose
# text's test makes a comma locale from; ccache: the builds of the test
# command's ctest stage share the compiles they have in common; python3: the
# documents' check.
unit_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
           xdotool libx11-dev libxtst-dev x11-apps dpkg-dev file abigail-tools locales ccache python3)
# The native benchmarks (bench/run.sh), beside the run group.
bench_pkgs=(libbenchmark-dev)
windows_pkgs=(g++-mingw-w64-x86-64-posix cmake make dpkg-dev)
# The Windows build run under Wine.
wine_pkgs=(wine wine64 xvfb xauth)
# esbuild and tsc: the npm package's bundles, examples and declarations;
# ccache: the test command's page builds share the compiles they have in common.
web_pkgs=(emscripten nodejs cmake make esbuild node-typescript ccache)
# Debian's npm, for packing and installing the npm package: only where npm
# is missing (a NodeSource nodejs carries its own and conflicts with it).
npm_pkgs=(npm)
# The modules Debian's Node 18 loads, for running it unpacked beside a newer
# node (tests/npm/node18.sh).
node18_pkgs=(node-acorn node-cjs-module-lexer node-undici)
# The engines the browser tests drive: Chromium, Firefox ESR, WebKitGTK; the
# private Xvfb two of them need; ip brings up the loopback of the namespace
# they run in (tests/web/isolated.sh).
browsers_pkgs=(chromium firefox-esr webkit2gtk-driver xvfb xauth x11-utils iproute2)
desktop_pkgs=(openbox)
# The kit's GLFW and SDL2 adapters and their examples.
adapters_pkgs=(libglfw3-dev libsdl2-dev)
# Building and checking the Debian packages: debian/control's Build-Depends
# (dpkg-buildpackage names any missing here) and the checkers.
debs_pkgs=(build-essential debhelper cmake pkg-config libglut-dev libgl-dev libopengl-dev libx11-dev libglfw3-dev libsdl2-dev
           librsvg2-bin lintian desktop-file-utils appstream)
# The viewer under a Wayland compositor, through XWayland.
wayland_pkgs=(weston xwayland)

want=()
for group in "${@:-run}"; do
    case "$group" in
        run) want+=("${run_pkgs[@]}") ;;
        unit) want+=("${unit_pkgs[@]}") ;;
        bench) want+=("${bench_pkgs[@]}") ;;
        windows) want+=("${windows_pkgs[@]}") ;;
        wine) want+=("${wine_pkgs[@]}") ;;
        web) want+=("${web_pkgs[@]}") ;;
        npm) want+=("${npm_pkgs[@]}") ;;
        node18) want+=("${node18_pkgs[@]}") ;;
        desktop) want+=("${desktop_pkgs[@]}") ;;
        browsers) want+=("${browsers_pkgs[@]}") ;;
        adapters) want+=("${adapters_pkgs[@]}") ;;
        debs) want+=("${debs_pkgs[@]}") ;;
        wayland) want+=("${wayland_pkgs[@]}") ;;
        test) want+=("${run_pkgs[@]}" "${unit_pkgs[@]}" "${bench_pkgs[@]}" "${windows_pkgs[@]}" "${wine_pkgs[@]}" "${web_pkgs[@]}"
                    "${node18_pkgs[@]}" "${browsers_pkgs[@]}" "${desktop_pkgs[@]}" "${adapters_pkgs[@]}" "${debs_pkgs[@]}" "${wayland_pkgs[@]}") ;;
        *) echo "deps.sh: unknown group '$group' (groups: $groups)" >&2
           exit 2 ;;
    esac
done

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    # Nothing here can install packages: say exactly what a root user must run.
    echo "deps.sh: these Debian packages are missing: ${missing[*]}" >&2
    echo "deps.sh: installing them needs root, and sudo is not available. As root, run:" >&2
    echo "    apt-get update && apt-get install -y ${missing[*]}" >&2
    echo "deps.sh: then run this command again." >&2
    exit 1
fi
# apt and dpkg lock these files with fcntl, and apt waits for dpkg's only
# (DPkg::Lock::Timeout), not for the package lists' lock "update" takes.
if [ -n "${DEPS_LOCK_FILES:-}" ]; then
    read -ra lock_files <<<"$DEPS_LOCK_FILES"
else
    lock_files=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
fi
deadline=$((SECONDS + lock_timeout))

# Prints "PID (NAME)" of the process holding a lock on file $1, nothing when
# none does.  /proc/locks lists flock and fcntl locks alike, by the file's
# device (major:minor, hexadecimal) and inode; a waiter's line has "->".
lock_holder() {
    local dev ino id pid
    read -r dev ino < <(stat -L -c '%d %i' "$1" 2>/dev/null) || return 0
    id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$ino")
    pid=$(awk -v id="$id" '$2 != "->" && $6 == id { print $5; exit }' /proc/locks 2>/dev/null) || return 0
    # An open file description's lock has no process (-1).
    case $pid in
        "") ;;
        -1) echo "unknown (an open file description lock)" ;;
        *) echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo "another namespace's"))" ;;
    esac
}

# Returns once no lock file is held; exits 1 past the deadline.  One line
# each time another holder is met.
wait_for_locks() {
    local file holder said=""
    while :; do
        holder=""
        for file in "${lock_files[@]}"; do
            holder=$(lock_holder "$file")
            [ -z "$holder" ] || break
        done
        [ -n "$holder" ] || return 0
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "deps.sh: $file is still held by process $holder after $lock_timeout s; run this command again once it has finished" >&2
            exit 1
        fi
        if [ "$said" != "$file $holder" ]; then
            echo "deps.sh: waiting for $file, held by process $holder (another package manager), for at most $lock_timeout s" >&2
            said="$file $holder"
        fi
        sleep 0.5
    done
}

echo "Installing: ${missing[*]}"
wait_for_locks
left=$((deadline - SECONDS))
[ "$left" -gt 0 ] || left=1
# One install of this script's at a time, on the whole machine: an flock of
# the first lock file, which dpkg's fcntl locks never see, held while apt
# runs; the wait above names its holder too.  apt waits for dpkg itself.
# shellcheck disable=SC2016 # expanded by the inner shell
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive flock -w "$left" -E 75 "${lock_files[0]}" sh -c '
    apt-get -o DPkg::Lock::Timeout="$0" update && apt-get -o DPkg::Lock::Timeout="$0" install -y "$@"' \
    "$left" "${missing[@]}" || {
    status=$?
    [ "$status" -ne 75 ] || echo "deps.sh: another install held ${lock_files[0]} for $lock_timeout s" >&2
    exit "$status"
}
