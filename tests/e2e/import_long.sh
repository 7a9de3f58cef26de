# A long gauge log: 1300 rows are refused as more than a history holds,
# the first 1200 taken with --first, and that import equals a keyboard
# session typing those 1200 values, which fill the history (no quit line);
# the replays of the two leave the same output file.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"
source "$(dirname "$0")/lib/import_sessions.bash"

mkdir -p "$top_dir/import"
log=$top_dir/log.csv
values=()
printf 'time;reading\n' >"$log"
for i in $(seq 1300); do
    value=$((i * 37 % 1000 - 500)).$((i % 100 / 10))$((i % 10))
    values+=("$value")
    printf '%d;%s\n' "$i" "${value/./,}" >>"$log"
done

if "$program" -C "$top_dir/import" import "$log" -c reading -o run 2>"$top_dir/said"; then
    fail "1300 values were imported"
fi
grep -qF "holds 1300 values, more than the 1200 that can be imported; --first takes the first 1200" \
    "$top_dir/said" || fail "too many values: $(cat "$top_dir/said")"
[[ -z $(ls -A "$top_dir/import") ]] || fail "a refused import left $(ls -A "$top_dir/import")"
"$program" -C "$top_dir/import" import "$log" -c reading -o run --first >"$top_dir/said" ||
    fail "--first: $(cat "$top_dir/said")"
grep -qF "the first 1200 of 1300 rows, values of reading" "$top_dir/said" ||
    fail "summary: $(cat "$top_dir/said")"

pairs=0 moving=0 name_one=reading
keyboard_session keyboard "${values[@]:0:1200}"
same_bytes "$top_dir/keyboard/run.hst" "$top_dir/import/run.hst" "the typed and the imported history"
tail -c 8 "$top_dir/import/run.hst" | grep -q $'\n$' || fail "a full history ends with a quit line"
replay replay-typed "$top_dir/keyboard/run.hst"
replay replay-imported "$top_dir/import/run.hst"
same_bytes "$top_dir/replay-typed/run.out" "$top_dir/replay-imported/run.out" \
    "the output files of the two replays"
grep -qF "1200        ...Number of Historical Observations" "$top_dir/replay-imported/run.out" ||
    fail "the replay did not store 1200 observations"
echo "import long: ok"
