#!/usr/bin/env bash
# The Windows stage of the test command: cross-builds the viewer and the
# kit (scripts/build-windows.sh), unpacks the download into a fresh folder
# and checks what it holds, builds examples/cube against the installed
# Windows kit as a CMake user would, checks that the programs need no DLL
# beyond Windows' own, then runs them under wine on a private X server, the
# viewer from the unpacked folder.  Everything lives under build/windows;
# the Wine prefix is made there once and kept.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=$root/build/windows
jobs=$(nproc)
fail() { echo "FAIL: $*" >&2; exit 1; }

bash scripts/deps.sh wine
exe=$(bash scripts/build-windows.sh | tail -n 1)
[ -f "$exe" ] || fail "build-windows.sh printed '$exe', not an .exe"

# The download as a Windows user gets it: one folder with the viewer, the
# licence and the controls, texts with Windows line ends.
zips=$(find "$out" -maxdepth 1 -name 'cylcone-*-win64.zip')
[ "$(echo "$zips" | grep -c .)" -eq 1 ] || fail "not one cylcone-*-win64.zip in $out: $zips"
name=$(basename "$zips" .zip)
rm -rf "$out/unpacked"
mkdir -p "$out/unpacked"
(cd "$out/unpacked" && cmake -E tar xf "$zips")
held=$(cd "$out/unpacked" && find . ! -type d | LC_ALL=C sort | tr '\n' ' ')
[ "$held" = "./$name/CONTROLS.txt ./$name/LICENSE.txt ./$name/cylcone.exe " ] || fail "$name.zip holds: $held"
cmp -s "$exe" "$out/unpacked/$name/cylcone.exe" || fail "$name.zip's cylcone.exe is not the one built"
for text in "CONTROLS.txt scene/desktop/controls.txt" "LICENSE.txt LICENSE"; do
    read -r packed source <<<"$text"
    file=$out/unpacked/$name/$packed
    [ "$(grep -c $'\r$' "$file")" -eq "$(wc -l <"$source")" ] || fail "$packed: not every line ends in CR LF"
    tr -d '\r' <"$file" | cmp -s - "$source" || fail "$packed is not $source"
done
echo "ok: $name.zip holds cylcone.exe, LICENSE.txt and CONTROLS.txt"
viewer=$out/unpacked/$name/cylcone.exe

# A consumer of the installed kit: examples/cube, outside the source tree.
rm -rf "$out/cube-src"
cp -r examples/cube "$out/cube-src"
cmake -S "$out/cube-src" -B "$out/cube" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_FIND_ROOT_PATH="$out/kit;$out/freeglut" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/cube" -j"$jobs" >/dev/null
cube=$out/cube/cube.exe

# Only Windows' own DLLs: the programs run on a bare Windows.
system_dlls='^(ADVAPI32|GDI32|KERNEL32|msvcrt|OPENGL32|USER32|WINMM)\.dll$'
for program in "$viewer" "$cube"; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$program" | awk '/DLL Name:/ {print $3}')
    echo "$(basename "$program") imports: $(echo "$dlls" | tr '\n' ' ')"
    others=$(echo "$dlls" | grep -Eiv "$system_dlls" || true)
    [ -z "$others" ] || fail "$(basename "$program") needs DLLs that Windows lacks: $others"
done

cmake -S tests/windows -B "$out/tests" -DVIEWER_EXE="$viewer" -DCUBE_EXE="$cube" >/dev/null
cmake --build "$out/tests" -j"$jobs" >/dev/null

# A private prefix, made once; the stamp marks one that wineboot finished.
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() {
    # Wine's server for this prefix ends a few seconds after its last program.
    timeout 20 wineserver -w 2>/dev/null || wineserver -k 2>/dev/null || true
}
trap stop_wine EXIT
if [ ! -f "$WINEPREFIX/.made" ]; then
    rm -rf "$WINEPREFIX"
    DISPLAY='' wineboot -i >/dev/null 2>&1
    # Programs started while this display-less session lives would join it
    # and get no windows: let it end first.
    wineserver -w
    touch "$WINEPREFIX/.made"
fi

ctest --test-dir "$out/tests" --output-on-failure
