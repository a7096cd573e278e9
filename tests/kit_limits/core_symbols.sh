#!/usr/bin/env bash
# The core library needs libc and libm only: none of its undefined symbols
# may come from GL, GLUT, GLFW, SDL or X, nor from the C++ run-time, nor from
# anywhere else but the few libc and libm functions below.
# Usage: core_symbols.sh LIBRARY [NM]   (a static archive or a shared object)
set -euo pipefail
lib=$1
nm=${2:-nm}

# What the core calls (the pose text needs the string and rounding ones),
# and what a compiler may call in its place (memset
# for a zeroed array, sincos for a sin and cos of one angle, the stack
# protector's handler under hardening flags).
allowed=" calloc free memcpy memset memcmp strlen strncmp __stack_chk_fail sin cos sincos pow floor log10 nearbyint hypot atan2 "
# A shared object's start-up files leave these weak and unresolved; they
# are the C library's and the toolchain's, not the core's.
allowed_weak=" __cxa_finalize __gmon_start__ _ITM_deregisterTMCloneTable _ITM_registerTMCloneTable "

case "$lib" in
*.so | *.so.*) dynamic=(-D) ;;
*) dynamic=() ;;
esac

# An archive's members call each other; those calls are not undefined in
# the library as a whole.
defined=" $("$nm" "${dynamic[@]}" --defined-only "$lib" | awk 'NF == 3 { print $3 }' | tr '\n' ' ') "

status=0
while read -r type name; do
    name=${name%%@*} # a shared object's symbol version
    case "$defined" in *" $name "*) continue ;; esac
    if [[ "$name" =~ ^(gl|GL|glut|glfw|SDL_|X) ]]; then
        echo "toolkit symbol: $name" >&2
        status=1
    elif [ "$type" = w ] && [[ "$allowed_weak" == *" $name "* ]]; then
        continue
    elif [[ "$name" =~ ^(_Z|__cxa_|__gxx_) ]]; then
        echo "C++ run-time symbol: $name" >&2
        status=1
    elif [[ "$allowed" != *" $name "* ]]; then
        echo "not one of the libc and libm functions the core may use: $name ($type)" >&2
        status=1
    fi
done < <("$nm" "${dynamic[@]}" --undefined-only "$lib" | awk 'NF == 2 { print $1, $2 }')

[ "$status" -eq 0 ] && echo "$lib: undefined symbols all from libc and libm"
exit "$status"
