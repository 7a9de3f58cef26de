# A short keyboard session from start to X: the closing reminders end up on
# the terminal's own screen, readable once the program has given it back.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

start_program 80 25
enter_history 1 2 3
through_summary
keys x
finish_program 0
wait_for "REMINDER(S) :"
wait_for "TOLVANEX created an Output File named... tolvanex.out"
[[ -s $work_dir/tolvanex.hst ]] || fail "no history recorded"
echo "full session: ok"
