#!/usr/bin/env bash
# The web page's tests: builds the page (web.sh, into build-web/) and runs
# it in Debian's chromium, headless, against tolvanex-play and
# tolvanex-screen-image of a native build:
#   tests/web/run.sh [NATIVE_BUILD_DIR]     (build/ by default)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bash "$root/scripts/ensure-packages.sh" web-test
bash "$root/web.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# the canvas at scale 1, and at scale 2 from the start
for size in 1280x900 1700x1100; do
    node "$root/tests/web/page_test.mjs" "$root/build-web/tolvanex.html" "$build" "$work" "$size"
done
