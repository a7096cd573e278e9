#!/usr/bin/env bash
# Builds the Debian packages from debian/ with dpkg-buildpackage and prints,
# as its last line, the folder that holds the .deb files: build/debs.
#
# The packages' maintainer comes from DEBFULLNAME and DEBEMAIL (a name and a
# plain address) when they are set; otherwise debian/'s placeholder
# "Cylindre et cone packager <packager@example.org>" stays, which names no
# one: set both before giving the packages to anyone.
#
# dpkg-buildpackage writes its results beside the tree it builds, so it
# builds a copy of this tree made under build/debs.
set -euo pipefail
usage() {
    echo "usage: scripts/build-debs.sh   (no arguments)"
    echo "Builds the Debian packages into build/debs and prints that folder last (DEBFULLNAME, DEBEMAIL: the maintainer)."
}
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        -*) echo "build-debs.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
[ $# -eq 0 ] || { echo "build-debs.sh: takes no arguments, not '$1'" >&2; usage >&2; exit 2; }
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/debs
fail() {
    echo "build-debs.sh: $*" >&2
    exit 1
}
bash scripts/deps.sh debs >&2

# One version: the kit's header, which debian/changelog must state too.
version=$(sed -n 's/^#define VIEWKIT_VERSION_\(MAJOR\|MINOR\|PATCH\) \([0-9][0-9]*\)$/\2/p' view/viewkit/core.h |
    paste -sd.)
packaged=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ "$version" = "$packaged" ] ||
    fail "debian/changelog is at version '$packaged', view/viewkit/core.h at '$version': add a changelog entry"

maintainer=""
if [ -n "${DEBFULLNAME:-}${DEBEMAIL:-}" ]; then
    # Checked before it goes into the control file and the changelog.
    [[ ${DEBFULLNAME:-} =~ ^[^\<\>,[:cntrl:]]+$ ]] || fail "DEBFULLNAME must be a name, without < > , (now '${DEBFULLNAME:-}')"
    [[ ${DEBEMAIL:-} =~ ^[^\<\>@,[:space:][:cntrl:]]+@[^\<\>@,[:space:][:cntrl:]]+$ ]] ||
        fail "DEBEMAIL must be a plain address such as name@example.org (now '${DEBEMAIL:-}')"
    maintainer="$DEBFULLNAME <$DEBEMAIL>"
fi

src=$out/cylcone-$version
mkdir -p "$out"
rm -rf "$src" "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo "$out"/build.log
mkdir -p "$src"
tar -C "$root" --anchored --exclude='./build*' --exclude=./out --exclude=./.git -cf - . | tar -C "$src" -xf -
if [ -n "$maintainer" ]; then
    MAINTAINER=$maintainer perl -i -pe 's/^Maintainer: .*/Maintainer: $ENV{MAINTAINER}/' "$src/debian/control"
    MAINTAINER=$maintainer perl -i -pe 's/^ -- .*?(  \S.*)$/ -- $ENV{MAINTAINER}$1/' "$src/debian/changelog"
fi

echo "Building the Debian packages (log: $out/build.log)" >&2
if ! (cd "$src" && dpkg-buildpackage -b --no-sign -J"$(nproc)") >"$out/build.log" 2>&1; then
    tail -n 30 "$out/build.log" >&2
    fail "dpkg-buildpackage failed; the whole log is in $out/build.log"
fi
(cd "$out" && ls -1 ./*.deb) >&2
echo "$out"
