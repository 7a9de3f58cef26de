# A newcomer's first session in a real terminal: the examples copied,
# diameter.hst picked and replayed, the summary read, X; the reminders say
# how to make the report, which the program then writes; a missing output
# file is named and nothing is written.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

(cd "$work_dir" && "$program" examples >examples.txt) || fail "examples: $(cat "$work_dir/examples.txt")"
grep -qF "copied  diameter.hst" "$work_dir/examples.txt" || fail "no diameter.hst copied"
start_program 80 25
begin_batch_replay  # the picker's first file, DIAMETER
through_summary
keys x
finish_program 0
wait_for "Report with saved plots... tolvanex report diameter"
written=$(cd "$work_dir" && "$program" report diameter) || fail "report: $written"
[[ $written == "tolvanex: wrote diameter.html: 0 analysis records of diameter.out, 0 saved plots" ]] ||
    fail "report said: $written"
grep -qF "<table class=\"histogram\">" "$work_dir/diameter.html" || fail "no histogram"
if message=$("$program" -C "$work_dir" report lots 2>&1); then fail "a report without lots.out"; fi
[[ $message == "tolvanex: cannot make the report: lots.out: No such file or directory; nothing written" ]] ||
    fail "missing output file: $message"
[[ ! -e $work_dir/lots.html ]] || fail "lots.html written"
echo "examples and report: ok"
