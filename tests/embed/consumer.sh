#!/usr/bin/env bash
# One row of the embedding table: the programs of tests/embed/consumer (the
# core alone, GLFW, SDL2, and a shared plugin holding the core and the GLUT
# kit) built against the kit one way, checked for where they load the kit
# from, and run: the core, SDL2 (its dummy driver) and the plugin need no
# display, GLFW gets a private Xvfb.
#   WAY: package (find_package) or pkgconfig, against KIND static or shared,
#        the kits tests/outside/kit.sh installs under KITS_DIR;
#        subdir (add_subdirectory of a copy of SOURCE_DIR) or fetch
#        (FetchContent from a local archive of it), which also check that
#        the embedded kit adds no tests, targets, installed files, CPack or
#        options of its own beyond VIEWKIT_*; an embedded kit is static.
# Usage: consumer.sh SOURCE_DIR KITS_DIR WORK_DIR WAY [KIND]
src=$1 out=$2 work=$3 way=$4 kind=${5:-static}
# shellcheck source=tests/outside/common.sh
source "$src/tests/outside/common.sh"
source "$src/scripts/xvfb.sh"
consumer="$src/tests/embed/consumer"
rm -rf "${work:?}"
mkdir -p "$work"
trap stop_xvfb EXIT
warnings=(-Wall -Wextra -Wpedantic -Werror)
build="$work/build"

# The parent project, with the kit from $1 and the -D options after it.
cmake_consumer() {
    cmake -S "$consumer" -B "$build" -DKIT_FROM="$1" -DCMAKE_C_FLAGS="${warnings[*]}" "${@:2}" >"$work/configure.log" ||
        { cat "$work/configure.log"; fail "$way: configure"; }
    cmake --build "$build" -j2 >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "$way: build"; }
}

# The sources as a user gets them (a tar stream): build trees left out.
sources() { tar -C "$src" --exclude=./.git --exclude='./build*' --exclude=./out -cf - .; }

case "$way" in
    package | pkgconfig)
        prefix=$(kit_prefix "$kind")
        [ -d "$prefix" ] || fail "kit $kind is not installed at $prefix" ;;
    subdir | fetch) kind=static ;;
    *) fail "unknown way '$way'" ;;
esac

# Embedded, the kit is built as by a toolchain that does not make
# position-independent code by default (Debian's does), so its static
# libraries link into the plugin only if the kit itself asks for -fPIC.
no_pie=(-DCMAKE_CXX_FLAGS=-fno-pie -DCMAKE_EXE_LINKER_FLAGS=-no-pie)
case "$way" in
    package) cmake_consumer package -DCMAKE_PREFIX_PATH="$prefix" ;;
    subdir)
        # A copy of the sources as a user vendors them, where the fetch row's
        # FetchContent unpacks its own: the two rows then compile the kit with
        # the same commands, and the later one takes its objects from ccache.
        copy="$build/_deps/viewkit-src"
        mkdir -p "$copy"
        sources | tar -C "$copy" -xf -
        cmake_consumer subdir -DKIT_SOURCE="$copy" "${no_pie[@]}" ;;
    fetch)
        archive="$work/viewkit.tar.gz"
        sources | gzip >"$archive"
        cmake_consumer fetch -DKIT_ARCHIVE="file://$archive" -DKIT_SHA256="$(sha256sum "$archive" | cut -d' ' -f1)" \
            "${no_pie[@]}"
        [ -f "$build/_deps/viewkit-src/view/viewkit/core.h" ] || fail "fetch: the archive was not unpacked" ;;
    pkgconfig)
        export PKG_CONFIG_PATH
        PKG_CONFIG_PATH=$(pc_dir "$prefix")
        mkdir -p "$build"
        # The rpath finds a shared kit, as the README says; a static one has no use for it.
        rpath=-Wl,-rpath,$(pkg-config --variable=libdir viewkit-core)
        compile() { gcc -std=c99 "${warnings[@]}" "$@" || fail "pkgconfig/$kind: gcc $*"; }
        # shellcheck disable=SC2046
        compile "$consumer/core_matrix.c" -o "$build/core_matrix" $(pkg-config --cflags --libs viewkit-core) "$rpath"
        # shellcheck disable=SC2046
        compile "$consumer/glfw_attach.c" -o "$build/glfw_attach" $(pkg-config --cflags --libs viewkit-glfw) "$rpath"
        # shellcheck disable=SC2046
        compile "$consumer/sdl2_attach.c" -o "$build/sdl2_attach" $(pkg-config --cflags --libs viewkit-sdl2) "$rpath"
        # shellcheck disable=SC2046
        compile -shared -fPIC "$consumer/plugin.c" -o "$build/libplugin.so" $(pkg-config --cflags --libs viewkit-core viewkit) \
            "$rpath"
        compile "$consumer/plugin_run.c" -o "$build/plugin_run" -L"$build" -lplugin -Wl,-rpath,"$build"
        ;;
esac

# Which of the kit's libraries each program loads: all from the prefix for
# a shared kit, none for a static one.
loads() {
    local file=$1 want=$2 got name path
    [ -f "$file" ] || fail "$way/$kind: $file was not built"
    got=$(ldd "$file" | awk '$1 ~ /^libviewkit/ {print $1}' | sort | tr '\n' ' ')
    [ "$kind" = shared ] || want=""
    [ "$got" = "$want" ] || fail "$way/$kind: $(basename "$file") loads '$got', expected '$want'"
    for name in $got; do
        path=$(ldd "$file" | awk -v n="$name" '$1 == n {print $3}')
        [ "$(realpath "$path")" = "$(realpath "$prefix/lib/$name")" ] ||
            fail "$way/$kind: $(basename "$file") loads $path, not the one in $prefix"
    done
}
loads "$build/core_matrix" "libviewkit-core.so.1 "
loads "$build/glfw_attach" "libviewkit-core.so.1 libviewkit-glfw.so.1 "
loads "$build/sdl2_attach" "libviewkit-core.so.1 libviewkit-sdl2.so.1 "
loads "$build/libplugin.so" "libviewkit-core.so.1 libviewkit.so.1 "

for program in core_matrix sdl2_attach plugin_run; do
    timeout 60 "$build/$program" || fail "$way/$kind: $program"
done
start_xvfb 640x480x24 || fail "Xvfb did not start"
timeout 60 "$build/glfw_attach" || fail "$way/$kind: glfw_attach"
echo "ok: $way/$kind: the core, GLFW, SDL2 and plugin programs built, loaded the $kind kit and ran"

[ "$way" = subdir ] || [ "$way" = fetch ] || exit 0

# ---- what the embedded kit adds to the parent: its libraries only ----
tests=$(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p' | tr '\n' ' ')
[ "$tests" = "core_matrix " ] ||
    fail "$way: the parent has $(wc -w <<<"$tests") tests, expected only its own core_matrix: $(cut -c1-300 <<<"$tests")"

# Targets: the parent's, the kit's libraries and CMake's own.
own='core_matrix|glfw_attach|sdl2_attach|plugin|plugin_run'
kit='viewkit(_core|_glfw|_sdl2)?(_objects)?|viewkit_headers'
cmake_own='all|clean|depend|edit_cache|rebuild_cache|test|install(/local|/strip)?|list_install_components'
dashboard='(Continuous|Experimental|Nightly)[A-Za-z]*'
extra=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p' | grep -v '\.' |
    grep -Evx "$own|$kit|$cmake_own|$dashboard" | tr '\n' ' ' || true)
[ -z "$extra" ] || fail "$way: the embedded kit adds targets: $extra"

# Installing the parent installs the parent's program and nothing else.
cmake --install "$build" --prefix "$work/installed" >/dev/null
installed=$(cd "$work/installed" && find . ! -type d | sort | tr '\n' ' ')
[ "$installed" = "./bin/core_matrix " ] || fail "$way: the parent installs '$installed', expected only ./bin/core_matrix"

cpack=$(find "$build" -name 'CPack*Config.cmake')
[ -z "$cpack" ] || fail "$way: CPack is set up in the parent: $cpack"

# Options (BOOL cache entries): CMake's and its modules', the kit's
# VIEWKIT_*, and the standard two, neither forced on by the kit.
cache="$build/CMakeCache.txt"
kit_options=$(sed -n 's/^\(VIEWKIT_[A-Za-z0-9_]*\):BOOL=\(.*\)/\1=\2/p' "$cache" | tr '\n' ' ')
echo "$way: the kit's options: $kit_options"
grep -q '^VIEWKIT_GLFW:BOOL=' "$cache" || fail "$way: no VIEWKIT_ option in the cache"
others=$(sed -n 's/^\([A-Za-z0-9_]*\):BOOL=.*/\1/p' "$cache" | grep -Ev '^(CMAKE_|FETCHCONTENT_|VIEWKIT_)' |
    grep -Evx 'BUILD_SHARED_LIBS|BUILD_TESTING' | tr '\n' ' ' || true)
[ -z "$others" ] || fail "$way: options without the VIEWKIT_ prefix: $others"
grep -qx 'BUILD_SHARED_LIBS:BOOL=\(ON\|TRUE\|YES\|1\)' "$cache" && fail "$way: BUILD_SHARED_LIBS forced on"
# Only the subdir parent includes CTest; elsewhere BUILD_TESTING is the kit's doing.
if [ "$way" = fetch ] && grep -q '^BUILD_TESTING:' "$cache"; then fail "$way: the kit set BUILD_TESTING"; fi
echo "ok: $way: embedded, the kit adds only its libraries: no tests, examples, installed files or CPack"
