#!/usr/bin/env bash
# The Debian packages as a user gets them.  Needs root (exits 77 without).
#   1. built by scripts/build-debs.sh with a maintainer set, which every
#      package and the changelog name; lintian (no error, no warning),
#      desktop-file-validate and appstreamcli accept them, and the manual
#      page's controls read as scene/desktop/controls.txt;
#   2. installed with apt-get install ./*.deb, all of them;
#   3. /usr/bin/cylcone on a private X server, loading the packaged kit:
#      the first picture, then Escape ends it with status 0;
#   4. C and C++ programs built against /usr, with CMake and pkg-config and
#      no prefix or search path (tests/outside/consumer.sh, kind "system");
#      the .pc files name /usr's own directories, which pkg-config leaves
#      out, and dpkg-shlibdeps finds no library linked for nothing;
#   5. purged: none of the files the packages brought remain, and the
#      machine's packages (with apt's automatic marks) are as they were.
# Every step has a time limit; the purge also runs when a step fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Seconds since the start, for the stage's time budget.
took() { echo "  ($1 after ${SECONDS} s)"; }
if [ "$(id -u)" -ne 0 ]; then
    echo "install_test.sh: skipped: installing packages needs root" >&2
    exit 77
fi
export DEBIAN_FRONTEND=noninteractive
# One run at a time on a machine: a second would install over the first's
# packages, and its purge would take them away mid-test.
exec 9>/run/lock/cylcone-install-test.lock
flock -w 1200 9 || fail "another install test has held /run/lock/cylcone-install-test.lock for 20 minutes"
# X server and packaging tools first, so they count as the machine's own.
timeout 600 bash scripts/deps.sh run debs

# ---- 1. build and check -------------------------------------------------------

# A name beyond ASCII, as real ones are.
maintainer="Émile Testeur <packages@example.net>"
debs=$(DEBFULLNAME="Émile Testeur" DEBEMAIL=packages@example.net timeout 600 bash scripts/build-debs.sh | tail -n 1)
work=$debs/test
rm -rf "$work"
mkdir -p "$work"
mapfile -t packages < <(find "$debs" -maxdepth 1 -name '*.deb' | sort)
[ ${#packages[@]} -gt 0 ] || fail "build-debs.sh made no .deb in $debs"
names=()
for deb in "${packages[@]}"; do names+=("$(dpkg-deb -f "$deb" Package)"); done
for want in cylcone libviewkit-core1 libviewkit1 libviewkit-glfw1 libviewkit-sdl2-1 libviewkit-dev; do
    printf '%s\n' "${names[@]}" | grep -qx "$want" || fail "no package $want"
done
echo "built: ${names[*]}"
for deb in "${packages[@]}"; do
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "$(basename "$deb"): maintainer is not $maintainer"
done
took "build"

lint=0
timeout 300 lintian --fail-on error,warning "$debs"/*.changes >"$work/lintian.log" 2>&1 || lint=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$lint" -eq 0 ] || fail "lintian: errors or warnings (status $lint)"
echo "ok: lintian: no error or warning in ${#packages[@]} packages"

viewer_deb=$(find "$debs" -maxdepth 1 -name 'cylcone_*.deb')
dpkg-deb -x "$viewer_deb" "$work/cylcone"
zcat "$work/cylcone/usr/share/doc/cylcone/changelog.gz" | grep -q "^ -- $maintainer  " ||
    fail "the changelog's entry is not signed by $maintainer"
echo "ok: every package and the changelog name $maintainer"
entries=("$work"/cylcone/usr/share/applications/*.desktop)
if [ ${#entries[@]} -ne 1 ] || [ ! -f "${entries[0]}" ]; then fail "not one desktop entry: ${entries[*]}"; fi
desktop-file-validate "${entries[0]}" || fail "desktop-file-validate rejects $(basename "${entries[0]}")"
# The tree as installed: metainfo, the desktop entry it launches, its icon.
timeout 60 appstreamcli validate-tree --no-net "$work/cylcone" || fail "appstreamcli rejects the metadata"
echo "ok: desktop entry and AppStream metadata valid"
# The manual's CONTROLS section, rendered, is controls.txt word for word.
MANWIDTH=80 timeout 30 man -E ascii -l "$work/cylcone/usr/share/man/man1/cylcone.1.gz" 2>/dev/null | col -bx |
    awk '/^CONTROLS/ { on = 1; next } /^[A-Z]/ { on = 0 }
         on { sub(/^       /, ""); sub(/ +$/, "")
              if ($0 == "") { blank++; next }
              for (; blank > 0; blank--) print ""
              print }' >"$work/man-controls.txt"
diff -u "$root/scene/desktop/controls.txt" "$work/man-controls.txt" || fail "cylcone(1) does not state controls.txt"
echo "ok: cylcone(1) states the controls of scene/desktop/controls.txt"
took "checks"

# ---- 2. install, with the purge on every way out ------------------------------

# Packages dpkg has in any state but "not installed": status|name|version.
present() {
    dpkg-query -W -f='${db:Status-Abbrev}|${binary:Package}|${Version}\n' | awk -F'|' 'substr($1, 2, 1) != "n"' |
        LC_ALL=C sort
}
state() {
    present
    apt-mark showauto | sed 's/^/auto|/' | LC_ALL=C sort
}
names_of() { cut -d'|' -f2 | sed 's/:.*//' | LC_ALL=C sort -u; }
already=$(present | names_of | LC_ALL=C comm -12 - <(printf '%s\n' "${names[@]}" | LC_ALL=C sort -u))
[ -z "$already" ] || fail "already installed, so this test would not leave them as they are: $already"
state >"$work/state-before"
# Which of the packages' paths (directories included) are there already.
for deb in "${packages[@]}"; do dpkg-deb -c "$deb"; done | awk '{print $6}' | sed -e 's|^\.||' -e 's|/$||' |
    grep . | LC_ALL=C sort -u >"$work/paths"
while read -r path; do if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi; done <"$work/paths" \
    >"$work/paths-before"

source scripts/xvfb.sh
pid=""
installed=""
purge() {
    [ -n "$installed" ] || return 0
    installed=""
    # Everything that is new since, the packages apt pulled in included.
    local new
    new=$(LC_ALL=C comm -13 <(grep -v '^auto|' "$work/state-before" | names_of) <(present | names_of))
    [ -n "$new" ] || return 0
    echo "purging: $(echo "$new" | tr '\n' ' ')"
    # shellcheck disable=SC2086
    timeout 300 apt-get purge -y -q -o DPkg::Lock::Timeout=60 $new >"$work/purge.log" 2>&1 ||
        { tail -n 20 "$work/purge.log" >&2; echo "FAIL: apt-get purge" >&2; return 1; }
}
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    stop_xvfb
    purge
}
trap cleanup EXIT

installed=1
timeout 300 apt-get install -y -q -o DPkg::Lock::Timeout=60 "${packages[@]}" >"$work/install.log" 2>&1 ||
    { tail -n 20 "$work/install.log" >&2; fail "apt-get install"; }
for name in "${names[@]}"; do dpkg -L "$name"; done | grep '^/' | grep -vx '/\.' | LC_ALL=C sort -u \
    >"$work/installed-paths"
LC_ALL=C comm -23 "$work/installed-paths" "$work/paths-before" >"$work/new-paths"
echo "installed: ${#names[@]} packages, $(grep -c . "$work/new-paths") paths new to this machine"
took "install"

# ---- 3. the viewer from /usr/bin ----------------------------------------------

# /lib may be a link to /usr/lib: paths compared as what they resolve to.
lib=$(ldd /usr/bin/cylcone | awk '$1 == "libviewkit.so.1" {print $3}')
packaged=/usr/lib/$(gcc -print-multiarch)/libviewkit.so.1
if [ -z "$lib" ] || [ "$(realpath "$lib")" != "$(realpath "$packaged")" ]; then
    fail "/usr/bin/cylcone loads libviewkit.so.1 from '$lib', not the packaged $packaged"
fi
start_xvfb 640x480x24 || fail "Xvfb did not start"
/usr/bin/cylcone &
pid=$!
id=$(await_window "Cylindre et cone" 20) || fail "the viewer's window did not appear"

# The first picture from the geometry: the 300 x 300 window shows -1.3..1.3,
# 300 / 2.6 px per unit about its centre (150, 150).  Cylinder x -0.4..0.4,
# y 0.3..1.1: columns 103.8..196.2, rows 23.1..115.4.  Cone: apex (0, 0.3),
# base y -1.1 (row 276.9) with radius 0.4; at y -1 (row 265) its half-width
# is 0.4 x 1.3 / 1.4 = 0.371 (columns 107.1..192.9).  Each point 3 px or
# more inside or outside an edge, and off the highlights on the solids'
# middle line: x y shade.
probes=(
    2 2 grey 297 297 grey
    115 69 blue 185 69 blue 107 69 blue 100 69 grey 192 69 blue 199 69 grey
    127 26 blue 127 20 grey 127 111 blue 127 119 grey
    112 265 red 188 265 red 103 265 grey 197 265 grey 140 273 red 140 281 grey 138 242 red
)
format=""
for ((i = 0; i < ${#probes[@]}; i += 3)); do
    p="p{${probes[i]},${probes[i + 1]}}"
    format+="%[fx:int(255*$p.r+.5)] %[fx:int(255*$p.g+.5)] %[fx:int(255*$p.b+.5)]\n"
done
shade() {
    if [ "$1" -ge 118 ] && [ "$1" -le 138 ] && [ "$2" -ge 118 ] && [ "$2" -le 138 ] && [ "$3" -ge 118 ] &&
        [ "$3" -le 138 ]; then
        echo grey
    elif [ "$3" -gt $(($1 + 40)) ] && [ "$3" -gt $(($2 + 40)) ]; then
        echo blue
    elif [ "$1" -gt $(($2 + 40)) ] && [ "$1" -gt $(($3 + 40)) ]; then
        echo red
    else
        echo other
    fi
}
# Every probe right on one grab, polled until the first frame is there.
picture_is_first() {
    local i=0 r g b
    timeout 10 import -window "$id" "$work/shot.png" 2>/dev/null || return 1
    while read -r r g b; do
        seen=$(shade "$r" "$g" "$b")
        if [ "$seen" != "${probes[i + 2]}" ]; then
            mismatch="(${probes[i]}, ${probes[i + 1]}) is $seen ($r $g $b), expected ${probes[i + 2]}"
            return 1
        fi
        i=$((i + 3))
    done < <(timeout 10 convert "$work/shot.png" -format "$format" info:)
    [ "$i" -eq ${#probes[@]} ]
}
mismatch="no picture"
shown=""
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || fail "the viewer ended before its first picture"
    if picture_is_first; then shown=1; break; fi
    sleep 0.05
done
[ -n "$shown" ] || fail "first picture: $mismatch"
echo "ok: /usr/bin/cylcone shows the first picture ($((${#probes[@]} / 3)) points from the geometry)"
xdotool mousemove 200 200 key Escape
status=0
await_exit "$pid" || status=$?
# Still running (124) is for the clean-up to end.
if [ "$status" -ne 124 ]; then pid=""; fi
[ "$status" -eq 0 ] || fail "the viewer's status after Escape is $status"
echo "ok: Escape ended it with status 0"
stop_xvfb
took "viewer"

# ---- 4. programs of one's own against /usr -------------------------------------

# Under /usr the modules' directories are the system's, so pkg-config drops
# them: the only include folder left is the kit's own for the GLUT kit (the
# toolkits' modules add flags of their own), and none for the core.
multiarch=$(gcc -print-multiarch)
for module in viewkit-core viewkit viewkit-glfw viewkit-sdl2; do
    for row in prefix=/usr includedir=/usr/include libdir=/usr/lib/$multiarch; do
        seen=$(pkg-config --variable="${row%%=*}" "$module")
        [ "$seen" = "${row#*=}" ] || fail "$module.pc: ${row%%=*} is '$seen', not ${row#*=}"
    done
done
for row in "viewkit-core --cflags=" "viewkit --cflags-only-I=-I/usr/include/viewkit" "viewkit-core --libs=-lviewkit-core"; do
    query=${row%%=*}
    # shellcheck disable=SC2086
    seen=$(pkg-config $query | sed 's/ *$//')
    [ "$seen" = "${row#*=}" ] || fail "pkg-config $query prints '$seen', not '${row#*=}'"
done
echo "ok: pkg-config --cflags viewkit: $(pkg-config --cflags viewkit)"
echo "ok: pkg-config --libs viewkit-core: $(pkg-config --libs viewkit-core)"

# Every packaged shared object and program, as dh_shlibdeps sees them (in
# debian/<package>/), against the libraries it is linked with: with every
# warning on, one it calls nothing from shows as a useless dependency.
shlibs=$work/shlibdeps
mkdir -p "$shlibs/debian"
cp "$root/debian/control" "$shlibs/debian/control"
for deb in "${packages[@]}"; do
    case $deb in *-dbgsym_*) continue ;; esac
    dpkg-deb -R "$deb" "$shlibs/debian/$(dpkg-deb -f "$deb" Package)"
done
mapfile -t objects < <(cd "$shlibs" && find debian -path '*/DEBIAN' -prune -o -type f \( -path '*/usr/bin/*' -o -name '*.so.*' \) -print |
    LC_ALL=C sort)
[ ${#objects[@]} -eq 5 ] || fail "not the viewer and four libraries: ${objects[*]}"
for object in "${objects[@]}"; do
    (cd "$shlibs" && timeout 60 dpkg-shlibdeps -O --warnings=7 "$object") >"$work/shlibdeps.out" 2>&1 ||
        { cat "$work/shlibdeps.out" >&2; fail "dpkg-shlibdeps $object"; }
    echo "  $object: $(cat "$work/shlibdeps.out")"
    if grep -q 'warning' "$work/shlibdeps.out"; then fail "dpkg-shlibdeps warns about $object"; fi
done
echo "ok: dpkg-shlibdeps: no useless dependency in ${#objects[@]} objects"

for row in c:cmake cxx:cmake c:pkgconfig cxx:pkgconfig; do
    timeout 180 bash tests/outside/consumer.sh "$root" "$work" "${row%%:*}" "${row#*:}" system ||
        fail "$row against /usr"
done
took "programs"

# ---- 5. purge -----------------------------------------------------------------

purge || fail "the purge failed"
trap - EXIT
left=$(while read -r path; do if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi; done <"$work/new-paths")
[ -z "$left" ] || fail "after the purge these remain: $left"
state >"$work/state-after"
diff -u "$work/state-before" "$work/state-after" || fail "the machine's packages are not as they were"
echo "ok: purged: none of the $(grep -c . "$work/new-paths") new paths remain; the packages and their marks are as before"
took "purge"
