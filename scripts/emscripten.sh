# shellcheck shell=bash
# Sourced by the browser builds (scripts/build-web.sh, scripts/build-web-glfw.sh).
#
# use_emcache ROOT exports Emscripten's settings for a private, writable
# system-library cache in build/web/, one per emcc
# version, shared by every browser build of this tree, and sets
# emcc_version for the caller's build folder (asked once: every emcc run
# starts Python).  It starts as links
# to the libraries Debian ships prebuilt, so only what is missing is ever
# built, once, into it.  Seeded under a lock, so two builds started at once
# never see it half-made; Emscripten locks it itself while it adds a library.

# Run rather than sourced, it only answers --help: sourced, it reads none
# of its caller's arguments.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    usage="usage: source scripts/emscripten.sh   (then use_emcache ROOT, web_build BUILD TARGET SETTING..., web_publish FROM OUT FILE...)"
    for arg in "$@"; do
        case $arg in
            -h | --help) echo "$usage"; exit 0 ;;
            -*) echo "emscripten.sh: unknown option '$arg'" >&2; echo "$usage" >&2; exit 2 ;;
        esac
    done
    echo "emscripten.sh: meant to be sourced, not run" >&2
    echo "$usage" >&2
    exit 2
fi

use_emcache() {
    local root=$1 shipped=/usr/share/emscripten/cache
    emcc_version=$(emcc -dumpversion)
    export EM_CACHE=$root/build/web/emcache-$emcc_version EM_FROZEN_CACHE=
    # Emscripten's JS optimiser needs the Debian Node modules (acorn, terser).
    export NODE_PATH=/usr/share/nodejs
    mkdir -p "$root/build/web"
    (
        flock -w 600 9 || { echo "emcache: another build holds $EM_CACHE.lock" >&2; exit 1; }
        [ -e "$EM_CACHE/.seeded" ] && exit 0
        rm -rf "$EM_CACHE"
        mkdir -p "$EM_CACHE"
        if [ -d "$shipped/sysroot" ]; then cp -as "$shipped/sysroot" "$EM_CACHE/sysroot"; fi
        if [ -e "$shipped/sysroot_install.stamp" ]; then cp "$shipped/sysroot_install.stamp" "$EM_CACHE/"; fi
        touch "$EM_CACHE/.seeded"
    ) 9>"$root/build/web/emcache-$emcc_version.lock"
}

# The CMake settings of every browser build: -O2, as the native build, not
# Release's -O3 (Emscripten's link at -O3, more optimiser passes over the
# whole program, takes about four times as long); warnings as errors, as
# the test command builds; nothing installed, no tests.
# shellcheck disable=SC2034 # used by the scripts that source this one
web_settings=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
              -DVIEWKIT_STRICT_WARNINGS=ON -DVIEWKIT_INSTALL=OFF -DBUILD_TESTING=OFF)

# web_build BUILD TARGET SETTING...: builds TARGET of this tree with
# Emscripten's CMake toolchain in the folder BUILD, its output on standard
# error.  The browser tests and the benchmark may build at once: BUILD is
# locked until the calling script ends, so it can copy the page out before
# another build touches it.  Configured once, and again when the settings
# change; after that CMake follows its own files, and every object its
# flags.
web_build() {
    local build=$1 target=$2
    shift 2
    mkdir -p "$build"
    # Through ccache (the test command's), an object is reused only from
    # the same Emscripten and clang: em++ itself is a script that stays the
    # same from one version to the next.
    CCACHE_COMPILERCHECK="string:$(dpkg-query -W -f '${Package}=${Version} ' emscripten 'clang-[0-9]*' 2>/dev/null ||
        emcc -v 2>&1 | head -n 2)"
    export CCACHE_COMPILERCHECK
    exec 8>"$build.lock"
    flock -w 600 8 || { echo "web_build: another build holds $build.lock" >&2; return 1; }
    if [ ! -e "$build/CMakeCache.txt" ] || [ "$(cat "$build/settings" 2>/dev/null)" != "$*" ]; then
        rm -f "$build/settings"
        emcmake cmake -S . -B "$build" -G "Unix Makefiles" "$@" >&2
        printf '%s' "$*" >"$build/settings"
    fi
    cmake --build "$build" --target "$target" -j2 >&2
}

# web_publish FROM OUT FILE...: copies each FILE from the folder FROM to the
# folder OUT when it differs, renamed into place: a browser loading the
# page meanwhile gets the old file or the new one, never part of one.
web_publish() {
    local from=$1 out=$2 file
    shift 2
    mkdir -p "$out"
    for file in "$@"; do
        if ! cmp -s "$from/$file" "$out/$file"; then
            cp "$from/$file" "$out/.$file.new"
            mv -f "$out/.$file.new" "$out/$file"
        fi
    done
}
