#!/usr/bin/env bash
# The shared kit's four libraries: each carries the major version in its
# SONAME, with the development link pointing at that name, and exports
# exactly the VIEWKIT_API functions its own header declares, no helper and
# none of another library's; the shared core needs nothing but libc and libm.
# Usage: libraries.sh KITS_DIR (after tests/outside/kit.sh ... shared)
out=$1
# shellcheck source=tests/outside/common.sh
source "$(dirname "$0")/../outside/common.sh"
prefix=$(kit_prefix shared)
for row in viewkit-core:core.h viewkit:view.h viewkit-glfw:glfw.h viewkit-sdl2:sdl2.h; do
    name=lib${row%%:*} header=${row#*:}
    lib="$prefix/lib/$name.so.1"
    [ -f "$lib" ] || fail "no $lib"
    soname=$(objdump -p "$lib" | awk '$1 == "SONAME" {print $2}')
    [ "$soname" = "$name.so.1" ] || fail "$name: SONAME is '$soname', expected $name.so.1"
    [ "$(readlink "$prefix/lib/$name.so")" = "$name.so.1" ] || fail "$name.so is not a link to $name.so.1"
    # GNU ld marks the data segment's ends in every shared object with these three.
    defined=$(nm -D --defined-only "$lib" | awk '$3 !~ /^(__bss_start|_edata|_end)$/ {print $3}' | sort)
    declared=$(sed -n 's/^VIEWKIT_API [^(]*[ *]\(view[A-Za-z0-9]*\)(.*/\1/p' "$prefix/include/viewkit/$header" | sort)
    [ -n "$declared" ] || fail "could not read the functions $header declares"
    [ "$defined" = "$declared" ] ||
        fail "$name exports other than $header declares: $(diff <(echo "$declared") <(echo "$defined") | grep '^[<>]' | tr '\n' ' ')"
    echo "ok: $soname exports exactly the $(wc -l <<<"$declared") functions $header declares"
done
needed=$(readelf -d "$prefix/lib/libviewkit-core.so.1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
grep -q 'libc\.so' <<<"$needed" || fail "could not read what the shared core needs: '$needed'"
extra=$(tr ' ' '\n' <<<"$needed" | grep -Evx 'libc\.so\.6|libm\.so\.6|' | tr '\n' ' ' || true)
[ -z "$extra" ] || fail "the shared core needs more than libc and libm: $extra"
echo "ok: the shared core needs only $needed"
