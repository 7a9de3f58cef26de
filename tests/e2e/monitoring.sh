# Capability monitoring as a user meets it in the terminal: new values typed
# on the plot, a junk answer refused, the magenta curve redrawn value by
# value over the white history. A SIGKILL during monitoring keeps every
# accepted value in the new-data file; a batch run then replays that file,
# which has no quit line, to those values and ends there.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

dots='[\x{2801}-\x{28FF}]'
history_values=(10.2 9.8 10.5 10.1 9.6 10.3 10.0 9.9 10.7 10.4 9.5 10.2)

# magenta_dots: the braille cells drawn in magenta
magenta_dots() {
    tmux_ capture-pane -p -e -t tvx | grep -oP "(?<=\e\[38;5;127m)$dots+" | tr -d '\n' | wc -m
}

# to_plot KEY: M, the raw history, input KEY (k or b) from the default file;
# batch input pauses at each value.
to_plot() {
    keys m
    wait_for "Press the   R   or   S   key now -->"
    keys r
    wait_for "Press the   K   or   B   key now -->"
    keys "$1"
    wait_for "New Data"
    keys Enter
    if [[ $1 == b ]]; then
        wait_for "Pause at each New Data Value [Y|n] :"
        keys y
    fi
    wait_for "Regret Type:      QUADRATC"
    keys Space
    wait_for "Show Cumulative Distributions as Stair-Steps ? [Y|n] :"
    keys Enter
    wait_for "and Start Capability Monitoring in MAGENTA..."
    keys Space
}

# Keyboard monitoring, killed while it waits for the third value.
start_program 80 25
enter_history "${history_values[@]}"
through_summary
fit_quadratic_index
to_plot k
wait_for "New Value  1 for variable1 ="
screen_has "Quit = q" || fail "no quit hint"
(($(magenta_dots) == 0)) || fail "a new-data curve before any new value"
keys 10.3
wait_for "New Value  1 for variable1 = 10.3"
keys Enter
wait_for "Regret  1 =   0.09  Index =   0.09"
[[ $(cat "$work_dir/tolvanex.new") == " 10.30" ]] || fail "the first value is not saved at once"
keys Space
wait_for "Cumulative Capability Monitoring"
one_value=$(magenta_dots)
((one_value > 0)) || fail "no magenta curve after the first value"
first_curve=$(tmux_ capture-pane -p -e -t tvx)
keys Escape
wait_for "New Value  2 for variable1 ="
keys . Enter
wait_for "Value Not Readable..."
keys Space
wait_for "New Value  2 for variable1 ="
keys 9.1 Enter
wait_for "Regret  2 =   0.81  Index =   0.81"
keys Space
wait_for "Cumulative Capability Monitoring"
[[ $(tmux_ capture-pane -p -e -t tvx) != "$first_curve" ]] || fail "the curve did not change"
(($(magenta_dots) > 0)) || fail "no magenta curve after the second value"
keys v
wait_for "$(plot_row 80 "Index =1.00" 2 "Histy =1.000" 14 "New =1.000" 27)"
keys Escape Escape
wait_for "New Value  3 for variable1 ="
kill -KILL "$(program_pid)"
[[ $(cat "$work_dir/tolvanex.new") == $' 10.30\n  9.10' ]] ||
    fail "accepted values lost: $(cat -A "$work_dir/tolvanex.new")"
tmux_ kill-server
rm -f "$work_dir"/{pid,status,stty}

# The history and the new data replayed in batch mode, pausing at each value.
start_program 80 25
begin_batch_replay
wait_for "Number of Historical Observations = 12"
through_summary
fit_quadratic_index
to_plot b
wait_for "Regret  1 =   0.09  Index =   0.09"
keys Space
wait_for "Cumulative Capability Monitoring"
keys Escape
wait_for "Regret  2 =   0.81  Index =   0.81"
keys Space
wait_for "Cumulative Capability Monitoring"
keys Escape
# the file's end ends the input, without a quit line
wait_for "End of Batch Input..."
keys Space
wait_for "Cumulative Capability Monitoring"
keys Escape
wait_for "View Listing of Results Now? [N|y] :"
keys y
wait_for "Capability Monitoring is Complete..."
text=$(screen)
[[ $(grep -cE '^│ +0\.78 +0\.(07|63) +(10\.30|9\.10) +0\.00 +0\.(09|81) +│$' <<<"$text") == 2 ]] ||
    fail "the listing does not hold the two values"
keys Space
wait_for "X = eXit TOLVANEX"
keys x
finish_program 0
grep -qF "Capability Monitoring Calculations..." "$work_dir/tolvanex.out" ||
    fail "no monitoring records in the output file"
[[ $(grep -cE '^  0\.78 +0\.(07  10\.30|63   9\.10)   0\.00   0\.(09|81)$' "$work_dir/tolvanex.out") == 2 ]] ||
    fail "the output file does not list the two values"
echo "monitoring: ok"
