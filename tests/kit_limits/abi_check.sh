#!/usr/bin/env bash
# The shared libraries only grow: each is compared with the ABI its 1.1.0
# release had (view/abi/<name>.abi, written by abidw) and may add functions
# and variables, nothing else.  Types defined outside the public headers
# (the views' own structs) are left out, as they were when the ABI was
# recorded.
# Usage: abi_check.sh ABI_DIR LIB_DIR HEADERS_DIR NAME...
#   NAME: a library's name without lib and .so (viewkit-core, viewkit, ...);
#   LIB_DIR holds lib<NAME>.so.1, built with debugging information.
set -euo pipefail
abi_dir=$1 lib_dir=$2 headers=$3
shift 3
command -v abidiff >/dev/null || { echo "FAIL: no abidiff (Debian: abigail-tools; bash scripts/deps.sh unit)" >&2; exit 1; }

# abidiff's exit status is a bit field: 1 error, 2 usage error, 4 the ABIs
# differ, 8 they differ incompatibly.
abi_change=4
status=0
for name in "$@"; do
    base=$abi_dir/$name.abi lib=$lib_dir/lib$name.so.1
    [ -f "$base" ] || { echo "FAIL: no recorded ABI $base" >&2; status=1; continue; }
    [ -e "$lib" ] || { echo "FAIL: no $lib" >&2; status=1; continue; }
    echo "== $name: $(basename "$(realpath "$lib")") against $(basename "$base")"
    # The whole report first, for the log: what was added.
    full=0
    abidiff --no-show-locs --headers-dir2 "$headers" "$base" "$lib" || full=$?
    if [ "$full" -ne 0 ] && [ "$full" -ne "$abi_change" ]; then
        echo "FAIL: abidiff could not compare $name (exit status $full)" >&2
        status=1
        continue
    fi
    # Then without additions: anything left is a change or a removal.
    rest=0
    report=$(abidiff --no-show-locs --no-added-syms --headers-dir2 "$headers" "$base" "$lib") || rest=$?
    if [ "$rest" -ne 0 ]; then
        echo "$report"
        echo "FAIL: $name changes or removes what 1.1.0 had (abidiff exit status $rest)" >&2
        status=1
    else
        echo "ok: $name only adds to its 1.1.0 ABI"
    fi
done
exit "$status"
