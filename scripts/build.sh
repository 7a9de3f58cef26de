#!/usr/bin/env bash
# Configures and builds the project in a build directory of the repository:
#   scripts/build.sh DIR [CMAKE_OPTION...] [-- TARGET...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
options=()
while (($# > 0)) && [[ $1 != -- ]]; do
    options+=("$1")
    shift
done
(($# > 0)) && shift
targets=()
for target in "$@"; do targets+=(--target "$target"); done

cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build "$root/$dir" -j"$(nproc)" "${targets[@]}"
