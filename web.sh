#!/usr/bin/env bash
# Builds the web page: build-web/tolvanex.html, one self-contained file (the
# program as WebAssembly and its script inside) that works opened from disk
# or from any static web server. Debian's Emscripten; zlib and libpng from
# Debian's source packages (scripts/web-deps.sh); nothing from elsewhere.
# Installs what is needed when run as root; otherwise names the packages.
set -euo pipefail

root=$(cd "$(dirname "$0")" && pwd)
out=$root/build-web

bash "$root/scripts/ensure-packages.sh" web

# Debian's tools of Emscripten are node scripts that need Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Emscripten's cache of system libraries: Debian ships it built (and
# frozen); a folder of links to it in the build folder keeps every lock and
# note Emscripten writes there, so it works offline and for any user.
export EM_CACHE=$out/em-cache
if [[ ! -e $EM_CACHE/sysroot ]]; then
    mkdir -p "$out"
    rm -rf "$EM_CACHE"
    cp -rs /usr/share/emscripten/cache "$EM_CACHE"
    rm -f "$EM_CACHE/cache.lock"
fi

bash "$root/scripts/web-deps.sh" "$out/deps"
# Boost.Math is headers only; the folder holds only Boost, so that the
# host's C library stays out of sight.
mkdir -p "$out/deps/boost-include"
ln -sfn /usr/include/boost "$out/deps/boost-include/boost"

emcmake cmake -S "$root" -B "$out/cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_CXX_FLAGS="-fexceptions" \
    -DBoost_NO_BOOST_CMAKE=ON -DBoost_INCLUDE_DIR="$out/deps/boost-include" \
    -DZLIB_INCLUDE_DIR="$out/deps/include" -DZLIB_LIBRARY="$out/deps/lib/libz.a" \
    -DPNG_PNG_INCLUDE_DIR="$out/deps/include" -DPNG_LIBRARY="$out/deps/lib/libpng.a" >/dev/null
cmake --build "$out/cmake" -j"$(nproc)" --target tolvanex-web
cp "$out/cmake/src/web/tolvanex.html" "$out/tolvanex.html"
echo "$out/tolvanex.html: $(stat -c %s "$out/tolvanex.html") bytes"
