# A terminal too small for the screen gets a request to enlarge it, and the
# session carries on unharmed once it is resized.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

start_program 60 20
wait_for "TolVanex needs a terminal of at least 80x24"
keys k  # nobody can see what it would do: ignored
sleep 0.3
tmux_ resize-window -t tvx -x 80 -y 25
wait_for "Press the   K   or   B   key now -->"
[[ $(screen_line 0) == "┌"*"Capability Quantification"* ]] || fail "frame after resize"
screen_has "TolVanex needs" && fail "the request stays after the resize"

# shrinking again brings the request back, and growing the screen back
tmux_ resize-window -t tvx -x 79 -y 25
wait_for "TolVanex needs a terminal of at least 80x24"
tmux_ resize-window -t tvx -x 80 -y 24
wait_for "Press the   K   or   B   key now -->"
keys k
wait_for "Keyboard Input of Process History Selected..."
echo "small terminal: ok"
