# shellcheck shell=bash
# Sourced: node18 ROOT sets NODE18 to a command running Debian 12's Node 18,
# the one the package's users have: `node` itself when it is 18, else
# Debian's nodejs and libnode108 unpacked (not installed) into
# ROOT/build/node18, run with their own library path.  Its modules
# (acorn, cjs-module-lexer, undici) come from scripts/deps.sh node18.
node18() {
    local root=$1 dir
    if [[ "$(node --version 2>/dev/null)" == v18.* ]]; then
        NODE18=(node)
        return
    fi
    dir=$root/build/node18
    if [ ! -x "$dir/root/usr/bin/node" ]; then
        bash "$root/scripts/deps.sh" node18 >&2
        local version
        version=$(apt-cache madison nodejs | awk '$3 ~ /^18\./ { print $3; exit }')
        [ -n "$version" ] || { echo "node18: apt offers no nodejs 18" >&2; return 1; }
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && apt-get download "nodejs=$version" "libnode108=$version" >&2 &&
            for deb in *.deb; do dpkg-deb -x "$deb" root; done)
    fi
    NODE18=(env "LD_LIBRARY_PATH=$dir/root/usr/lib/x86_64-linux-gnu" "$dir/root/usr/bin/node")
}
