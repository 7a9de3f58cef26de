#!/usr/bin/env bash
# Builds zlib, libpng and libcsv for WebAssembly from Debian's own source
# packages, into a folder of the web build, so that nothing is downloaded
# from elsewhere at build time (Emscripten's ports would be):
#   scripts/web-deps.sh DIR      -> DIR/include, DIR/lib/libz.a, libpng.a, libcsv.a
# The sources come through apt-get source; as root the script adds the
# deb-src line of the system's own archive when there is none.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
deps=$1
mkdir -p "$deps/src" "$deps/include" "$deps/lib" "$deps/obj"
deps=$(cd "$deps" && pwd)
[[ -f $deps/lib/libz.a && -f $deps/lib/libpng.a && -f $deps/lib/libcsv.a ]] && exit 0

source_list=/etc/apt/sources.list.d/tolvanex-deb-src.sources
ensure_deb_src() {
    if apt-get source --print-uris zlib >/dev/null 2>&1; then return 0; fi
    if (($(id -u) != 0)); then
        echo "apt-get source needs a deb-src line; as root this script adds $source_list" >&2
        exit 1
    fi
    # the deb lines of the system's archive, as deb-src
    local list
    for list in /etc/apt/sources.list.d/debian.sources; do
        [[ -f $list ]] && sed 's/^Types: deb$/Types: deb-src/' "$list" >"$source_list"
    done
    if [[ ! -s $source_list ]]; then
        grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' \
            >"${source_list%.sources}.list"
        rm -f "$source_list"
    fi
    apt-get update -qq
}

fetch() {  # fetch PACKAGE: its unpacked source folder
    local package=$1 folder
    folder=$(find "$deps/src" -maxdepth 1 -type d -name "$package-*" | head -n1)
    if [[ -z $folder ]]; then
        # the newest version first; where an archive (security, say) cannot
        # be reached, the next one that can
        local version
        for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' |
            sort -u | sort -rV); do
            (cd "$deps/src" && apt-get source -qq "$package=$version" >/dev/null 2>&1) && break
        done
        folder=$(find "$deps/src" -maxdepth 1 -type d -name "$package-*" | head -n1)
    fi
    [[ -n $folder ]] || { echo "apt-get source $package failed" >&2; exit 1; }
    echo "$folder"
}

compile() {  # compile LIBRARY SOURCE_DIR FLAGS... -- FILES...
    local library=$1 dir=$2 flags=() objects=()
    shift 2
    while [[ $1 != -- ]]; do flags+=("$1"); shift; done
    shift
    mkdir -p "$deps/obj/$library"
    for file in "$@"; do
        emcc -Oz "${flags[@]}" -c "$dir/$file" -o "$deps/obj/$library/${file%.c}.o"
        objects+=("$deps/obj/$library/${file%.c}.o")
    done
    emar rcs "$deps/lib/$library.a" "${objects[@]}"
}

ensure_deb_src
if [[ ! -f $deps/lib/libz.a ]]; then
    zlib=$(fetch zlib)
    compile libz "$zlib" -DHAVE_UNISTD_H -- adler32.c compress.c crc32.c deflate.c gzclose.c \
        gzlib.c gzread.c gzwrite.c infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c \
        zutil.c
    cp "$zlib/zlib.h" "$zlib/zconf.h" "$deps/include/"
fi

if [[ ! -f $deps/lib/libpng.a ]]; then
    libpng=$(fetch libpng1.6)
    cp "$libpng/scripts/pnglibconf.h.prebuilt" "$deps/include/pnglibconf.h"
    compile libpng "$libpng" -I"$deps/include" -DPNG_ARM_NEON_OPT=0 -- png.c pngerror.c \
        pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c \
        pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
    cp "$libpng/png.h" "$libpng/pngconf.h" "$deps/include/"
fi

# the CSV parser of the import
if [[ ! -f $deps/lib/libcsv.a ]]; then
    libcsv=$(fetch libcsv)
    compile libcsv "$libcsv" -- libcsv.c
    cp "$libcsv/csv.h" "$deps/include/"
fi
echo "zlib, libpng and libcsv for WebAssembly are in $deps" >&2
