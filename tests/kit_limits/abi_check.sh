#!/usr/bin/env bash
# The shared libraries only grow: each is compared with the ABI its 1.1.0
# release had (view/abi/<name>.abi, written by abidw) and may add functions
# and variables, nothing else.  Left out: the types the public headers
# declare but never define (a view's own struct, which programs see only
# through a pointer) and the toolkits' types (their ABI, not the kit's).
# abidiff's --headers-dir2 would not do: the recorded ABI carries no source
# locations, and with nothing to match on the old side it drops every type
# change, a public struct's new size included.
# Usage: abi_check.sh ABI_DIR LIB_DIR HEADERS_DIR NAME...
#   NAME: a library's name without lib and .so (viewkit-core, viewkit, ...);
#   LIB_DIR holds lib<NAME>.so.1, built with debugging information;
#   HEADERS_DIR the public headers it was built with.
set -euo pipefail
abi_dir=$1 lib_dir=$2 headers=$3
shift 3
command -v abidiff >/dev/null || { echo "FAIL: no abidiff (Debian: abigail-tools; bash scripts/deps.sh unit)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
suppressions=$work/private.abignore
opaque=$(sed -n 's/^typedef struct \([A-Za-z_][A-Za-z0-9_]*\) \1;.*/\1/p' "$headers"/*.h | sort -u)
[ -n "$opaque" ] || { echo "FAIL: no opaque type in $headers/*.h (typedef struct X X;)" >&2; exit 1; }
{
    for type in $opaque; do printf '[suppress_type]\n  name = %s\n' "$type"; done
    printf '[suppress_type]\n  name_regexp = ^(SDL_|GLFW)\n'
} >"$suppressions"

# abidiff's exit status is a bit field: 1 error, 2 usage error, 4 the ABIs
# differ, 8 they differ incompatibly (a removed function, say).
error=1 usage_error=2
status=0
for name in "$@"; do
    base=$abi_dir/$name.abi lib=$lib_dir/lib$name.so.1
    [ -f "$base" ] || { echo "FAIL: no recorded ABI $base" >&2; status=1; continue; }
    [ -e "$lib" ] || { echo "FAIL: no $lib" >&2; status=1; continue; }
    # Without DWARF abidiff sees symbols only, and no type could change.
    # (Read whole: grep -q leaving early would fail the pipe under pipefail.)
    sections=$(readelf -S "$(realpath "$lib")")
    [[ $sections == *.debug_info* ]] || { echo "FAIL: $lib has no debugging information" >&2; status=1; continue; }
    echo "== $name: $(basename "$(realpath "$lib")") against $(basename "$base")"
    # The whole report first, for the log: what was added.
    full=0
    abidiff --no-show-locs --suppressions "$suppressions" "$base" "$lib" || full=$?
    if (( full & (error | usage_error) )); then
        echo "FAIL: abidiff could not compare $name (exit status $full)" >&2
        status=1
        continue
    fi
    # Then without additions: anything left (shown above) is a change or a removal.
    rest=0
    abidiff --no-show-locs --no-added-syms --suppressions "$suppressions" "$base" "$lib" >/dev/null || rest=$?
    if [ "$rest" -ne 0 ]; then
        echo "FAIL: $name changes or removes what 1.1.0 had (abidiff exit status $rest)" >&2
        status=1
    else
        echo "ok: $name only adds to its 1.1.0 ABI"
    fi
done
exit "$status"
