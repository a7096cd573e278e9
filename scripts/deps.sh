#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those missing.
# Usage: scripts/deps.sh GROUP...
#   (run, unit, windows, wine, web, npm, node18, browsers, desktop, adapters, debs, wayland, test)
# "test" takes every group, since the test command exercises them all, but
# npm: the scripts that need npm ask for it only when it is missing.
set -euo pipefail

# libx11-dev: the viewer names its X window's class; librsvg2-bin renders its PNG icons.
run_pkgs=(g++ cmake make pkg-config libglut-dev libgl-dev libopengl-dev libx11-dev librsvg2-bin libgl1-mesa-dri
          xvfb xauth x11-utils xdotool imagemagick)
# The unit, fuzz and end-to-end tests' tools.
unit_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
           xdotool libx11-dev libxtst-dev x11-apps dpkg-dev file abigail-tools)
windows_pkgs=(g++-mingw-w64-x86-64-posix cmake make dpkg-dev)
# The Windows build run under Wine.
wine_pkgs=(wine wine64 xvfb xauth)
# esbuild and tsc: the npm package's bundles, examples and declarations.
web_pkgs=(emscripten nodejs cmake make esbuild node-typescript)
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
        test) want+=("${run_pkgs[@]}" "${unit_pkgs[@]}" "${windows_pkgs[@]}" "${wine_pkgs[@]}" "${web_pkgs[@]}"
                    "${node18_pkgs[@]}" "${browsers_pkgs[@]}" "${desktop_pkgs[@]}" "${adapters_pkgs[@]}" "${debs_pkgs[@]}" "${wayland_pkgs[@]}") ;;
        *) echo "deps.sh: unknown group '$group' (run, unit, windows, wine, web, npm, node18, browsers, desktop, adapters, debs, wayland, test)" >&2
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
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y "${missing[@]}"
