# A terminal that closes under a program started with SIGHUP ignored (as
# under nohup): the program notices that its input has ended, closes its
# files as X does and ends at once with a failure status, instead of
# waiting on a keyboard that can never come back.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

cat >"$work_dir/launch" <<LAUNCH
trap '' HUP
cd $(printf '%q' "$work_dir")
sh -c 'echo \$\$ > pid; exec env TERM=tmux-256color LC_ALL=C.UTF-8 $(printf '%q' "$program")'
echo \$? > status
LAUNCH
tmux_ new-session -d -s tvx -x 80 -y 25 -c "$work_dir" "sh launch"
tmux_ set-option -g escape-time 0

enter_history 10.5 9.5 10.25
through_summary
pid=$(program_pid)

# the terminal goes away: its server and the pane's pseudo-terminal with it
tmux_ kill-server
deadline=$((SECONDS + 5))
while [[ -d /proc/$pid ]]; do
    ((SECONDS < deadline)) || fail "still running 5 s after its terminal closed"
    sleep 0.05
done
until [[ -s $work_dir/status ]]; do
    ((SECONDS < deadline)) || fail "no exit status"
    sleep 0.05
done
[[ $(cat "$work_dir/status") != 0 ]] || fail "exit status 0 after the terminal was lost"
# the history file holds the whole session, as after X
history=$(cat "$work_dir/tolvanex.hst")
for value in 10.5 9.5 10.25; do
    grep -q "$value" <<<"$history" || fail "history lacks $value: $history"
done
[[ -s $work_dir/tolvanex.out ]] || fail "empty output file"
echo "lost terminal: ok"
