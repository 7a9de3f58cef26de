#!/usr/bin/env bash
# Builds TolVanex and runs every test: unit tests and the end-to-end runs in
# tmux, first in a normal build (build/), then again under AddressSanitizer
# and UndefinedBehaviorSanitizer (build-sanitize/), and last each fuzz
# target of fuzz/ for a few seconds, built with Clang's libFuzzer under the
# same sanitizers (build-fuzz/; scripts/fuzz.sh runs them for longer).
# Before those, the web page (build-web/, tests/web/) in headless chromium.
# --quick skips the web page, the sanitizer and the fuzzing passes. Installs what is needed
# when run as root; otherwise names the packages to install.
set -euo pipefail

root=$(cd "$(dirname "$0")" && pwd)
sanitize=1
for argument in "$@"; do
    case $argument in
        --quick) sanitize=0 ;;
        *)
            echo "usage: $0 [--quick]" >&2
            exit 2
            ;;
    esac
done

bash "$root/scripts/ensure-packages.sh" build test fuzz

run_suite() {
    local dir=$1
    shift
    echo "=== Building in $dir $*"
    bash "$root/scripts/build.sh" "$dir" "$@"
    echo "=== Testing in $dir"
    # the short benchmark (label bench) is for ctest -L bench, not for this
    (cd "$root/$dir" && ctest --output-on-failure -j"$(nproc)" -LE bench)
}

run_suite build -DTOLVANEX_WERROR=ON
if ((sanitize)); then
    echo "=== The web page (build-web/) in headless chromium"
    bash "$root/tests/web/run.sh" "$root/build"
    run_suite build-sanitize -DTOLVANEX_WERROR=ON -DTOLVANEX_SANITIZE=ON
    run_suite build-fuzz -DTOLVANEX_WERROR=ON -DTOLVANEX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
fi
