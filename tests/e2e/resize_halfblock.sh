# The same with the plot in half blocks.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"
source "$(dirname "$0")/lib/resize_check.bash"
check_resizes halfblock
echo "resize, half blocks: ok"
