# Two sessions in one folder: while the first one types its history in the
# terminal, a second one started there says which folder is in use and by
# which process, writes nothing and ends with status 4. The first one's
# history is its own to the end. A killed session keeps nobody out.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

start_program 80 25
begin_data_entry
for value in 10.5 9.5; do
    keys "$value" Enter
done
wait_for "Observation  3 - Enter variable1 Value or Q:"
before=$(cd "$work_dir" && ls -A | sort)

set +e
second=$(cd "$work_dir" && "$program" 2>&1 </dev/null)
status=$?
set -e
((status == 4)) || fail "the second session ended with $status: $second"
expected="tolvanex: $work_dir is in use by another TolVanex session (process $(program_pid))."
[[ $second == "$expected"* ]] || fail "the second session said: $second"
[[ $(cd "$work_dir" && ls -A | sort) == "$before" ]] || fail "the second session wrote files"

keys 11 Enter q Enter
wait_for "Press a Key to Display Summary Statistics..."
[[ $(tail -n 4 "$work_dir/tolvanex.hst") == $' 10.50\n  9.50\n 11.00\nq' ]] ||
    fail "the history is not the first session's: $(cat -A "$work_dir/tolvanex.hst")"

# killed, it keeps nobody out
kill -KILL "$(program_pid)"
tmux_ kill-server
rm -f "$work_dir"/{pid,status,stty}
start_program 80 25
to_setup_quit_prompt
keys q
finish_program 0
[[ ! -e $work_dir/.tolvanex.lock ]] || fail "the lock file is left after the session"
[[ $(tail -n 2 "$work_dir/tolvanex.hst.bak") == $' 11.00\nq' ]] ||
    fail "the killed session's history was not kept: $(cat -A "$work_dir/tolvanex.hst.bak")"
