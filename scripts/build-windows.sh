#!/usr/bin/env bash
# Cross-builds the view kit and the viewer for 64-bit Windows and prints the
# path of the viewer's .exe as its last line.
#
# freeglut for Windows is built as a static library from Debian's own
# freeglut source package, fetched through a private apt configuration whose
# deb-src entries are derived from this machine's own apt sources (same
# archives, same signing keys, signatures checked as usual).  The build is
# kept under build/windows/cache, keyed by the version of that source: the
# one libglut-dev's candidate version was built from, which is the version
# fetched.  A change to the build's own options below needs the cache
# entry removed by hand.
#
# Results: build/windows/cross/scene/cylcone.exe; the download for Windows
# users, build/windows/cylcone-VERSION-win64.zip (one folder: cylcone.exe,
# LICENSE.txt, CONTROLS.txt); and for Windows programs of one's own the kit
# installed under build/windows/kit, freeglut under build/windows/freeglut.
set -euo pipefail
usage() {
    echo "usage: scripts/build-windows.sh   (no arguments)"
    echo "Cross-builds the kit and the viewer for 64-bit Windows and prints the path of cylcone.exe last."
}
for arg in "$@"; do
    case $arg in
        -h | --help) usage; exit 0 ;;
        -*) echo "build-windows.sh: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done
[ $# -eq 0 ] || { echo "build-windows.sh: takes no arguments, not '$1'" >&2; usage >&2; exit 2; }
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/windows
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)
bash scripts/deps.sh windows >&2

# ---- freeglut's source, through apt with a private state ----------------------

aptdir=$out/cache/apt
private_apt() {
    apt-get -q -o Dir::Etc::SourceList="$aptdir/sources.list" -o Dir::Etc::SourceParts="$aptdir/sources.list.d" \
        -o Dir::State::Lists="$aptdir/lists" -o Dir::Cache="$aptdir/cache" "$@"
}

# The machine's deb entries turned into deb-src ones: one-line files and
# deb822 stanzas alike, every other field (URIs, suites, components,
# Signed-By) left as it is.
derive_source_entries() {
    local list parts f
    eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
    rm -rf "$aptdir/sources.list.d"
    mkdir -p "$aptdir/sources.list.d" "$aptdir/lists/partial" "$aptdir/cache/archives/partial"
    : >"$aptdir/sources.list"
    for f in "$list" "$parts"/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$aptdir/sources.list"
    done
    for f in "$parts"/*.sources; do
        [ -f "$f" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             { deb = 0; stanza = ""
               for (i = 1; i <= NF; i++) {
                   line = $i
                   if (line ~ /^Types:/) { deb = line ~ /[: \t]deb([ \t]|$)/; line = "Types: deb-src" }
                   stanza = stanza line "\n"
               }
               if (deb) printf "%s\n", stanza }' \
            "$f" >"$aptdir/sources.list.d/$(basename "$f")"
    done
}

# The source version of the freeglut that apt would install (libglut-dev's
# candidate): what is fetched, and the key of the cached build.  A
# binary-only rebuild names its source version in the Source field.
glut_version() {
    apt-cache show --no-all-versions libglut-dev 2>/dev/null | awk '
        /^Version:/ { v = $2 }
        /^Source:/ && $3 ~ /^\(/ { s = $3; gsub(/[()]/, "", s) }
        END { print (s != "" ? s : v) }'
}

fetch_and_build_freeglut() {
    local prefix=$1 work=$out/cache/freeglut-work
    echo "Fetching Debian's freeglut source" >&2
    derive_source_entries
    private_apt update >&2
    rm -rf "$work"
    mkdir -p "$work"
    # The download runs as apt's own unprivileged user where there is one.
    if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$work"; fi
    (cd "$work" && private_apt source "freeglut${2:+=$2}" >&2)
    local src
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'freeglut-*' | head -n 1)
    [ -n "$src" ] || { echo "build-windows.sh: no freeglut source unpacked" >&2; exit 1; }
    echo "Building freeglut for Windows" >&2
    cmake -S "$src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON -DFREEGLUT_BUILD_DEMOS=OFF \
        -DFREEGLUT_REPLACE_GLUT=ON -DCMAKE_INSTALL_PREFIX="$prefix.tmp" >/dev/null
    cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
    rm -rf "$prefix.tmp"
    cmake --install "$work/build" >/dev/null
    # Whole or not at all: a cache entry appears only once it is complete.
    mv "$prefix.tmp" "$prefix"
    rm -rf "$work"
}

version=$(glut_version)
glut=$out/cache/freeglut-${version:-unknown}
if [ -z "$version" ] || [ ! -f "$glut/lib/libglut.a" ]; then
    rm -rf "$glut"
    fetch_and_build_freeglut "$glut" "$version"
fi
ln -sfn "$glut" "$out/freeglut"

# ---- the kit and the viewer ------------------------------------------------

cmake -S . -B "$out/cross" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$glut" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/cross" -j"$jobs" >&2
rm -rf "$out/kit"
cmake --install "$out/cross" --prefix "$out/kit" >/dev/null

# ---- the download -------------------------------------------------------------

# One folder, so unpacking it makes no mess; texts with Windows line ends.
# The controls are the manual page's own text.
kit_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/cross/CMakeCache.txt")
name=cylcone-$kit_version-win64
rm -rf "$out/zip" "$out"/cylcone-*-win64.zip
mkdir -p "$out/zip/$name"
cp "$out/cross/scene/cylcone.exe" "$out/zip/$name/"
sed 's/$/\r/' LICENSE >"$out/zip/$name/LICENSE.txt"
sed 's/$/\r/' scene/desktop/controls.txt >"$out/zip/$name/CONTROLS.txt"
(cd "$out/zip" && cmake -E tar cf "$out/$name.zip" --format=zip "$name")
rm -rf "$out/zip"
echo "Windows download: $out/$name.zip" >&2
echo "$out/cross/scene/cylcone.exe"
