# shellcheck shell=bash
# Sourced by the browser builds.
#
# use_emcache ROOT exports Emscripten's settings for a private, writable
# system-library cache in build/web/, one per emcc
# version, shared by every browser build of this tree.  It starts as links
# to the libraries Debian ships prebuilt, so only what is missing is ever
# built, once, into it.  Seeded under a lock, so two builds started at once
# never see it half-made; Emscripten locks it itself while it adds a library.
use_emcache() {
    local root=$1 version shipped=/usr/share/emscripten/cache
    version=$(emcc -dumpversion)
    export EM_CACHE=$root/build/web/emcache-$version EM_FROZEN_CACHE=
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
    ) 9>"$root/build/web/emcache-$version.lock"
}

# em_compile OBJ_DIR HEADER_DIRS SOURCE...: compiles into OBJ_DIR each source
# whose object is missing, or older than the source or than any header under
# HEADER_DIRS (one word, the folders separated by spaces), and every source
# when the flags changed since the last build, two compilers at a time: C
# with emcc and the array em_cflags, C++ with em++ and em_cxxflags.  The
# objects, in the sources' order, go to the array em_objects.  Fails, after
# the compilers still running have finished, if any compile failed: the
# compiler has said why.
em_compile() {
    local objs=$1 headers=$2 src obj pid failed=0 flags
    local running=()
    shift 2
    em_objects=()
    # shellcheck disable=SC2154 # the caller sets the flags
    flags="C: ${em_cflags[*]-} C++: ${em_cxxflags[*]-}"
    if [ "$(cat "$objs/flags" 2>/dev/null)" != "$flags" ]; then
        rm -f "$objs"/*.o "$objs/flags"
    fi
    for src in "$@"; do
        obj=$objs/$(echo "${src%.*}" | tr / _).o
        # shellcheck disable=SC2086 # the header folders are words of their own
        if [ ! -e "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find $headers -name '*.h' -newer "$obj")" ]; then
            case "$src" in
                *.c) emcc "${em_cflags[@]}" -c "$src" -o "$obj" & ;;
                *) em++ "${em_cxxflags[@]}" -c "$src" -o "$obj" & ;;
            esac
            running+=($!)
        fi
        em_objects+=("$obj")
        # Each compiler is waited for by its own id, so none that fails
        # early goes unnoticed.
        if [ ${#running[@]} -ge 2 ]; then
            wait "${running[0]}" || failed=1
            running=("${running[@]:1}")
        fi
    done
    for pid in "${running[@]}"; do wait "$pid" || failed=1; done
    [ $failed -eq 0 ] || return 1
    printf '%s' "$flags" >"$objs/flags"
}
