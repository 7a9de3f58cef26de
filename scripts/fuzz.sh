#!/usr/bin/env bash
# Builds the fuzz targets with Clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-fuzz/) and runs each for longer than
# the test command does, all at once:
#   scripts/fuzz.sh [SECONDS [TARGET...]]      (default 600 s, every target)
# Inputs that break a target are kept in build-fuzz/fuzz-artifacts/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
# every target of fuzz/: one NAME_fuzz.cpp each
if ((${#targets[@]} == 0)); then
    for source in "$root"/fuzz/*_fuzz.cpp; do
        name=$(basename "$source" .cpp)
        targets+=("${name%_fuzz}")
    done
fi

bash "$root/scripts/ensure-packages.sh" build fuzz
# the flags of ./test.sh's fuzzing pass, so that neither rebuilds the other's objects
bash "$root/scripts/build.sh" build-fuzz -DTOLVANEX_WERROR=ON -DTOLVANEX_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++

cd "$root/build-fuzz"
pids=()
for target in "${targets[@]}"; do
    bash "$root/fuzz/run_fuzzer.sh" "fuzz/fuzz-$target" "$root/fuzz" "$target" "$seconds" \
        >"fuzz-$target.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "${targets[$i]}: no fault in ${seconds}s ($(grep -m1 'stat::number_of_executed_units' "fuzz-${targets[$i]}.log" | awk '{print $2}') inputs)"
    else
        echo "${targets[$i]}: FAULT, see build-fuzz/fuzz-${targets[$i]}.log and build-fuzz/fuzz-artifacts/"
        failed=1
    fi
done
exit $failed
