# The PC colours on the terminal: fixed 256-colour indices where the
# terminal has them (light grey 248 on blue 19, the shadow's blanks on
# black 16, their dark grey foreground never sent), the basic colours with
# bold for bright foregrounds on an 8-colour terminal, inverse video
# without colours.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

# row_with_attributes ROW: that row (0-based) with tmux's SGR sequences, as text
row_with_attributes() { tmux_ capture-pane -p -e -t tvx | sed -n "$(($1 + 1))p" | cat -v; }

expect_in_row() {
    local row=$1 text=$2 what=$3
    [[ $(row_with_attributes "$row") == *"$text"* ]] ||
        fail "$what: no ${text} in row $row: $(row_with_attributes "$row")"
}

check_terminal() {
    local term=$1 window=$2 mode_window=$3 shadow=$4
    start_program 80 25 TERM="$term"
    wait_for "Press the   K   or   B   key now -->"
    expect_in_row 0 "$window" "$term: main window"
    expect_in_row 18 "$mode_window" "$term: mode window"
    expect_in_row 23 "$shadow" "$term: shadow"
    tmux_ kill-server
    rm -f "$work_dir"/{pid,status,stty}
}

check_terminal tmux-256color '^[[38;5;248m^[[48;5;19m' '^[[38;5;19m^[[48;5;248m' '^[[48;5;16m    '
check_terminal screen '^[[37m^[[44m' '^[[34m^[[47m' '^[[40m    '
check_terminal vt100 '' '^[[7m' ''
echo "colours: ok"
