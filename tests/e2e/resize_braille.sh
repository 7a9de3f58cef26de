# A braille plot and a text screen after resizes equal the same screens
# drawn fresh at each size: nothing of an earlier size is left.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"
source "$(dirname "$0")/lib/resize_check.bash"
check_resizes braille
echo "resize, braille: ok"
