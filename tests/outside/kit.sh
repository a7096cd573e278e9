#!/usr/bin/env bash
# Configures, builds and installs one variant of the kit and viewer, as a
# user would, into a prefix that no compiler or tool searches by default.
#   static: default options with GoogleTest hidden from CMake (the README's
#           commands on a machine without test tools); then checks the
#           header on its own in C99 and C++, with both include forms.
#   shared: -DBUILD_SHARED_LIBS=ON; then checks what the library exports.
# Usage: kit.sh SOURCE_DIR OUT_DIR static|shared
src=$1 out=$2 kind=$3
# shellcheck source=tests/outside/common.sh
source "$(dirname "$0")/common.sh"
build="$out/$kind/build" prefix="$out/$kind/prefix"
rm -rf "${out:?}/$kind"
mkdir -p "$out/$kind"

case "$kind" in
    static) options=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON) ;;
    shared) options=(-DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF) ;;
    *) fail "unknown kit kind '$kind'" ;;
esac
cmake -S "$src" -B "$build" "${options[@]}" >"$out/$kind/configure.log" || { cat "$out/$kind/configure.log"; fail "configure"; }
cmake --build "$build" -j2 >/dev/null
cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . ! -type d | sort) >"$out/$kind/files"
echo "installed: $(tr '\n' ' ' <"$out/$kind/files")"
for f in bin/cylcone include/viewkit/view.h lib/cmake/ViewKit/ViewKitConfig.cmake lib/pkgconfig/viewkit.pc \
    share/doc/cylcone/copyright; do
    grep -qx "./$f" "$out/$kind/files" || fail "$f not installed"
done

if [ "$kind" = static ]; then
    grep -q "GoogleTest not found" "$out/$kind/configure.log" || fail "configure did not say the tests are left out"
    lib="$prefix/lib/libviewkit.a"
    [ -f "$lib" ] || fail "no static library"
    if grep -q 'libviewkit\.so' "$out/$kind/files"; then fail "a shared library in a static build"; fi
    # The header alone, each form, as C99 and as C++, carrying the package's version.
    version=$(PKG_CONFIG_PATH=$(pc_dir "$prefix") pkg-config --modversion viewkit)
    IFS=. read -r major minor patch <<<"$version"
    for header in '<viewkit/view.h>' '<view.h>'; do
        for compiler in "gcc -std=c99 -x c" "g++ -std=c++11 -x c++"; do
            $compiler -Wall -Wextra -Wpedantic -Werror -I"$prefix/include" -I"$prefix/include/viewkit" \
                -DVIEWKIT_HEADER="$header" -DEXPECT_VERSION_MAJOR="$major" -DEXPECT_VERSION_MINOR="$minor" \
                -DEXPECT_VERSION_PATCH="$patch" -c "$src/tests/outside/header_probe.c" -o "$out/$kind/probe.o" ||
                fail "$compiler with $header"
        done
    done
    echo "ok: the header, version $version, compiles alone as C99 and C++ with <viewkit/view.h> and <view.h>"
else
    lib="$prefix/lib/libviewkit.so.$(PKG_CONFIG_PATH=$(pc_dir "$prefix") pkg-config --modversion viewkit)"
    [ -f "$lib" ] || fail "no $lib"
    soname=$(objdump -p "$lib" | awk '$1 == "SONAME" {print $2}')
    [ "$soname" = libviewkit.so.1 ] || fail "SONAME is '$soname', expected libviewkit.so.1"
    [ "$(readlink "$prefix/lib/libviewkit.so")" = libviewkit.so.1 ] || fail "libviewkit.so is not a link to the SONAME"
    grep -q 'libviewkit\.a' "$out/$kind/files" && fail "a static library in a shared build"
    # The installed viewer finds the shared kit beside it, wherever the prefix is.
    [ "$(viewkit_loaded_from "$prefix/bin/cylcone")" = "$(realpath "$lib")" ] ||
        fail "the installed viewer does not load $lib"
    echo "ok: shared kit $soname; the installed viewer loads it"
fi

# The library defines view.h's functions and nothing else: no scene code, no
# helper that could clash with a program's own.  Weak (inline) definitions
# give way to any other; GNU ld marks the data segment's ends in every shared
# object with the last three names.
if [ "$kind" = static ]; then
    defined=$(nm -g --defined-only "$lib" | awk 'NF == 3 && $2 ~ /^[TDBR]$/ {print $3}' | sort -u)
else
    defined=$(nm -D --defined-only "$lib" | awk '$3 !~ /^(__bss_start|_edata|_end)$/ {print $3}' | sort)
fi
declared=$(sed -n 's/^VIEWKIT_API [^(]*[ *]\(view[A-Za-z]*\)(.*/\1/p' "$prefix/include/viewkit/view.h" | sort)
[ "$(echo "$declared" | wc -l)" -ge 16 ] || fail "could not read the functions view.h declares"
[ "$defined" = "$declared" ] || fail "$kind kit defines other than view.h declares: $(diff <(echo "$declared") <(echo "$defined") | grep '^[<>]')"
echo "ok: the $kind kit defines exactly the $(echo "$declared" | wc -l) functions view.h declares"
