#!/usr/bin/env bash
# Builds the web page: build-web/tolvanex.html, one self-contained file (the
# program as WebAssembly and its script inside) that works opened from disk
# or from any static web server. Debian's Emscripten; zlib, libpng and
# libcsv from Debian's source packages (scripts/web-deps.sh); nothing from
# elsewhere.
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

# -Oz: the page's size matters more than its speed, which is a key's
emcmake cmake -S "$root" -B "$out/cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Oz \
    -DCMAKE_CXX_FLAGS="-fexceptions" \
    -DBoost_NO_BOOST_CMAKE=ON -DBoost_INCLUDE_DIR="$out/deps/boost-include" \
    -DZLIB_INCLUDE_DIR="$out/deps/include" -DZLIB_LIBRARY="$out/deps/lib/libz.a" \
    -DPNG_PNG_INCLUDE_DIR="$out/deps/include" -DPNG_LIBRARY="$out/deps/lib/libpng.a" \
    -DCSV_INCLUDE_DIR="$out/deps/include" -DCSV_LIBRARY="$out/deps/lib/libcsv.a" >/dev/null
cmake --build "$out/cmake" -j"$(nproc)" --target tolvanex-web
cp "$out/cmake/src/web/tolvanex.html" "$out/tolvanex.html"
echo "$out/tolvanex.html: $(stat -c %s "$out/tolvanex.html") bytes"

# The site for a static web server: the same page as index.html, naming its
# manifest and icon (so that the page registers the service worker, which
# keeps a copy for when the server is gone), and the worker itself with the
# build's own name in its cache's.
site=$out/site
rm -rf "$site.part"
mkdir -p "$site.part"
sed 's|</head>|<link rel="manifest" href="manifest.webmanifest">\n<link rel="icon" href="icon.svg" type="image/svg+xml">\n<meta name="theme-color" content="#0000aa">\n</head>|' \
    "$out/tolvanex.html" >"$site.part/index.html"
cp "$root/src/web/site/manifest.webmanifest" "$root/src/web/site/icon.svg" "$site.part/"
build=$(sha256sum "$site.part/index.html" "$site.part/manifest.webmanifest" "$site.part/icon.svg" |
    sha256sum | cut -c1-16)
sed "s|@BUILD@|$build|" "$root/src/web/site/sw.js" >"$site.part/sw.js"
rm -rf "$site"
mv "$site.part" "$site"
echo "$site/: the page as index.html, its manifest, icon and service worker"
