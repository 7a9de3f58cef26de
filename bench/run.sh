#!/usr/bin/env bash
# Builds TolVanex and runs the terminal benchmark: the bytes of every
# update against its bound, in cells (braille) and as sixel images against
# img2sixel, at 80x25 and 160x50, and the start-up time.
#   bench/run.sh [BUILD_DIR] [-- terminal_output.py options, --runs N say]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dir=build-bench
if (($# > 0)) && [[ $1 != -- ]]; then
    dir=$1
    shift
fi
(($# > 0)) && [[ $1 == -- ]] && shift
bash "$root/scripts/ensure-packages.sh" build bench
bash "$root/scripts/build.sh" "$dir" -- tolvanex tolvanex-bench-cc-plot tolvanex-bench-sixel-regions
/usr/bin/python3 "$root/bench/terminal_output.py" "$root/$dir/tolvanex" "$@"
/usr/bin/python3 "$root/bench/terminal_output.py" "$root/$dir/tolvanex" --sixel "$@"
