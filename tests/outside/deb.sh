#!/usr/bin/env bash
# Packs the static variant's build tree with `cpack -G DEB`, checks what the
# package declares and holds, and unpacks it without root (dpkg-deb -x) for a
# consumer to build against.  Usage: deb.sh OUT_DIR (after kit.sh ... static)
out=$1
# shellcheck source=tests/outside/common.sh
source "$(dirname "$0")/common.sh"
rm -rf "${out:?}/deb"
mkdir -p "$out/deb"
(cd "$out/deb" && cpack -G DEB --config "$out/static/build/CPackConfig.cmake" >cpack.log) ||
    { cat "$out/deb/cpack.log"; fail "cpack"; }
deb=$(find "$out/deb" -maxdepth 1 -name 'cylcone_*.deb')
[ -n "$deb" ] || fail "no package made"
echo "package: $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# freeglut and GL at run time (from the viewer's linking; GL through the
# GLVND libraries or libGL) and for building against the kit.
for need in 'libglut3' 'libopengl0|libgl1' 'freeglut3-dev' 'libgl-dev'; do
    grep -Eq "(^|, )($need)" <<<"$depends" || fail "Depends lacks $need"
done
dpkg-deb -c "$deb" | awk '{print $6}' >"$out/deb/contents"
for f in ./usr/bin/cylcone ./usr/include/viewkit/view.h ./usr/lib/libviewkit.a ./usr/lib/pkgconfig/viewkit.pc \
    ./usr/lib/cmake/ViewKit/ViewKitConfig.cmake ./usr/share/doc/cylcone/copyright; do
    grep -qx "$f" "$out/deb/contents" || fail "$f not in the package"
done
dpkg-deb -x "$deb" "$out/deb/root"
grep -q "^MIT License" "$out/deb/root/usr/share/doc/cylcone/copyright" || fail "the licence is not MIT"
echo "ok: the package holds kit, viewer and licence, and depends on freeglut and GL"
