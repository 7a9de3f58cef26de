# A terminal larger than the PC's screen shows it centred, inside a black
# border of blank cells, at every size it is resized to. (The border is
# cleared in black, not written: tmux leaves cleared cells at the end of a
# row, and rows with nothing else, out of its capture.)
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

# check_centred LINES COLUMNS: the banner's frame starts at the centred
# origin, and every cell outside the 80x25 screen is blank on black.
check_centred() {
    local lines=$1 columns=$2
    local top=$(((lines - 25) / 2)) left=$(((columns - 80) / 2))
    local deadline=$((SECONDS + 10))
    until [[ $(screen_line "$top" | cut -c$((left + 1))-) == "┌"*"Capability Quantification"* ]]; do
        ((SECONDS < deadline)) || fail "no frame at row $top, column $left at ${columns}x$lines"
        sleep 0.1
    done
    local outside
    outside=$(tmux_ capture-pane -p -e -N -t tvx | LC_ALL=C awk -f "$(dirname "$0")/lib/cells.awk" |
        awk -v top="$top" -v left="$left" \
            '($1 < top || $1 >= top + 25 || $2 < left || $2 >= left + 80) && !($3 == 16 && $4 == 1)' |
        head -3)
    [[ -z $outside ]] || fail "cells outside the screen not blank on black at ${columns}x$lines: $outside"
    local widest
    widest=$(tmux_ capture-pane -p -e -N -t tvx | LC_ALL=C awk -f "$(dirname "$0")/lib/cells.awk" |
        awk '{ n[$1]++ } END { for (r in n) if (n[r] > m) m = n[r]; print m + 0 }')
    ((widest >= left + 80 && widest <= columns)) || fail "rows of $widest cells at ${columns}x$lines"
}

start_program 100 30
wait_for "Press the   K   or   B   key now -->"
check_centred 30 100
tmux_ resize-window -t tvx -x 120 -y 40
check_centred 40 120
tmux_ resize-window -t tvx -x 160 -y 50
check_centred 50 160
# back at 80x25 nothing moves
tmux_ resize-window -t tvx -x 80 -y 25
check_centred 25 80
keys k
wait_for "Keyboard Input of Process History Selected..."
echo "large terminal: ok"
