#!/usr/bin/env bash
# Runs one fuzz target for a bounded time:
#   run_fuzzer.sh PROGRAM FUZZ_DIR TARGET SECONDS
# It starts from the target's seeds (FUZZ_DIR/corpus/TARGET) and the inputs
# that once found a fault (FUZZ_DIR/regressions/TARGET), which it reads but
# never changes; what it finds new goes to a scratch corpus removed at the
# end. An input that breaks the target is kept as fuzz-artifacts/TARGET-*
# in the current directory, to be made a regression input.
set -euo pipefail

program=$1 fuzz_dir=$2 target=$3 seconds=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p fuzz-artifacts
inputs=("$fuzz_dir/corpus/$target")
[[ -d $fuzz_dir/regressions/$target ]] && inputs+=("$fuzz_dir/regressions/$target")

# Each line of a new-data file is a value and a plot redrawn: longer files
# add little but time (401 values are reached by a file without a quit line).
options=()
[[ $target == new_data_replay ]] && options+=(-max_len=512)

# -timeout: one input that takes this long is a fault (a session that never ends)
"$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 \
    "${options[@]}" -artifact_prefix="$PWD/fuzz-artifacts/$target-" "$scratch" "${inputs[@]}"
