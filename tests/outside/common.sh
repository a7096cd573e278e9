# shellcheck shell=bash
# Sourced by the outside-build tests.  The kit variants live under
# $out/<kind>: build/ is the kit's build tree, prefix/ where it is installed
# (never a default search path); "system" is the kit the Debian packages
# installed under /usr, found with no path given.  Callers set $out.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
# The prefix a consumer of kit variant $1 (static, shared or system) builds against.
kit_prefix() { if [ "$1" = system ]; then echo /usr; else echo "${out:?}/$1/prefix"; fi; }
# The directory of the kit's .pc file under prefix $1.
pc_dir() { dirname "$(find "$1" -name viewkit.pc)"; }
# Where program $1 loads libviewkit from, as a canonical path; empty if it does not.
viewkit_loaded_from() {
    local path
    path=$(ldd "$1" | awk '$1 ~ /^libviewkit\.so/ {print $3}')
    if [ -n "$path" ]; then realpath "$path"; fi
}
