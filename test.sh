#!/usr/bin/env bash
# Builds TolVanex and runs every test: unit tests and the end-to-end runs in
# tmux, first in a normal build (build/), then again under AddressSanitizer
# and UndefinedBehaviorSanitizer (build-sanitize/). --quick skips the
# second pass. Installs what is needed when run as root; otherwise names
# the packages to install.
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

bash "$root/scripts/ensure-packages.sh" \
    build-essential cmake pkg-config libncurses-dev libboost-dev libgtest-dev libpng-dev \
    libcli11-dev libcsv-dev tmux clang-format groff-base man-db

run_suite() {
    local dir=$1
    shift
    echo "=== Building in $dir $*"
    bash "$root/scripts/build.sh" "$dir" "$@"
    echo "=== Testing in $dir"
    (cd "$root/$dir" && ctest --output-on-failure -j"$(nproc)")
}

run_suite build -DTOLVANEX_WERROR=ON
if ((sanitize)); then
    run_suite build-sanitize -DTOLVANEX_WERROR=ON -DTOLVANEX_SANITIZE=ON
fi
