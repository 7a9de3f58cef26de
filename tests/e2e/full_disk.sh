# A file-size limit that the history file reaches during data entry, as a
# disk that fills: the notice names the file at once and a key continues,
# the history file keeps whole records only, and the closing reminders say
# it is incomplete instead of offering it for replay; the status is 2.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

launch_prelude="ulimit -f 1" # 512-byte blocks in sh
start_program 80 25
begin_data_entry
wait_for "Observation  1 - Enter variable1 Value or Q:"
# 91 bytes of description and 7 a value: the 61st value does not fit in 512
values=()
for i in $(seq 1 61); do values+=("1$((i % 10)).5" Enter); done
keys "${values[@]}"
wait_for "Cannot write to file : tolvanex.hst"
screen_has "...File too large." || fail "no reason shown"
screen_has "Press a Key to Continue..." || fail "no key prompt"
history=$work_dir/tolvanex.hst
[[ $(tail -c 1 "$history" | od -An -c) == *'\n'* ]] || fail "the history file ends in a cut record"
(($(grep -c '^ *1[0-9]\.50$' "$history") == 60)) || fail "not 60 whole records: $(cat "$history")"
keys Space
wait_for "Observation 62 - Enter variable1 Value or Q:"
keys q Enter
through_summary
keys x
finish_program 2
wait_for "REMINDER(S) :"
wait_for "This file is INCOMPLETE: writing to it failed (File too large)."
screen_has "It cannot replay all of the present session." || fail "replay still offered"
screen_has "TYPE tolvanex.out | MORE" || fail "the output file, still whole, not offered"
screen_has "as Batch History Input file to replay" && fail "replay still offered"
echo "full disk: ok"
