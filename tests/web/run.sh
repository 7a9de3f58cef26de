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
# the page's budget: 1.5 MB as it stands, 500 KB as a server sends it gzipped
page_bytes=$(stat -c %s "$root/build-web/tolvanex.html")
page_gzipped=$(gzip -9c "$root/build-web/tolvanex.html" | wc -c)
if ((page_bytes > 1500000 || page_gzipped > 500000)); then
    echo "the page is $page_bytes bytes, $page_gzipped gzipped: over 1.5 MB or 500 KB" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# the canvas at scale 1, and at scale 2 from the start
for size in 1280x900 1700x1100; do
    node "$root/tests/web/page_test.mjs" "$root/build-web/tolvanex.html" "$build" "$work" "$size"
done
# the examples, the import, the report, the zip, the help and the site offline
node "$root/tests/web/tools_test.mjs" "$root/build-web/tolvanex.html" "$root/build-web/site" "$build" \
    "$work/tools"
# the session report printed from the same browser
node "$root/tests/web/report_print_test.mjs" "$build" "$work"
# the folder in the browser's storage: tabs, reloads, uploads, closed tabs, small windows
node "$root/tests/web/folder_test.mjs" "$root/build-web/tolvanex.html" "$build" "$work/folder"
