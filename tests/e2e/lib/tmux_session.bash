# Runs tolvanex in a private tmux server for an end-to-end test and reads
# its screen. Source it with the program's path as $1:
#   source "$(dirname "$0")/lib/tmux_session.bash" "$1"
# then start_program [tmux options] [-- ENV=VALUE...], send keys, wait_for
# text, and finish_program to read the exit status and the terminal modes.
set -euo pipefail

program=$(realpath "${1:?usage: $0 PATH_TO_TOLVANEX}")
work_dir=$(mktemp -d)
socket="tvx-$$"
export TERM=${TERM:-xterm-256color}
export LC_ALL=C.UTF-8  # so that the checks count characters, not bytes

tmux_() { tmux -u -L "$socket" -f /dev/null "$@"; }

cleanup() {
    tmux_ kill-server 2>/dev/null || true
    rm -rf "$work_dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    tmux_ capture-pane -p -t tvx >&2 2>/dev/null || true
    exit 1
}

# start_program WIDTH HEIGHT [NAME=VALUE...]: runs the program in a pane of
# that size, in a UTF-8 locale on a 256-colour tmux terminal unless the
# assignments say otherwise; its pid goes to $work_dir/pid, its exit status
# and the terminal's modes after it to $work_dir/status and $work_dir/stty.
# $launch_prelude, when set, is a shell line run just before the program
# (a ulimit, say).
launch_prelude=${launch_prelude:-}
start_program() {
    local width=$1 height=$2
    shift 2
    # tmux sets TERM itself, so the launcher sets the program's environment
    local assignments
    assignments=$(printf '%q ' TERM=tmux-256color LC_ALL=C.UTF-8 "$@")
    cat >"$work_dir/launch" <<LAUNCH
cd $(printf '%q' "$work_dir")
echo \$\$ > pid
ulimit -c 0
$launch_prelude
exec env $assignments $(printf '%q' "$program")
LAUNCH
    tmux_ new-session -d -s tvx -x "$width" -y "$height" -c "$work_dir" \
        "sh launch; echo \$? > status; stty -a > stty; echo AFTER; sleep 600"
    tmux_ set-option -g escape-time 0
}

screen() { tmux_ capture-pane -p -t tvx; }

# screen_has TEXT: the screen shows TEXT (a fixed string). The screen is
# read whole first: a grep that stops at its first match must not cut the
# capture short.
screen_has() {
    local text
    text=$(screen)
    grep -qF -- "$1" <<<"$text"
}

# wait_for TEXT [SECONDS]: until the screen shows TEXT (a fixed string).
wait_for() {
    local text=$1 limit=${2:-10}
    local deadline=$((SECONDS + limit))
    while ((SECONDS < deadline)); do
        if screen_has "$text"; then return 0; fi
        sleep 0.1
    done
    fail "no \"$text\" on the screen within ${limit}s"
}

keys() { tmux_ send-keys -t tvx "$@"; }

# plot_row WIDTH TEXT COLUMN...: a row of texts of a plot's page as a
# terminal WIDTH columns wide shows them, each from the terminal column
# where its text column (of 40) falls; the picture keeps to 160 columns.
plot_row() {
    local width=$1 row="" at
    shift
    local used=$((width < 160 ? width : 160))
    while (($# >= 2)); do
        at=$(($2 * used / 40))
        while ((${#row} < at)); do row+=" "; done
        row+=$1
        shift 2
    done
    printf '%s' "$row"
}

program_pid() {
    local deadline=$((SECONDS + 10))
    until [[ -s $work_dir/pid ]]; do
        ((SECONDS < deadline)) || fail "the program never started"
        sleep 0.1
    done
    cat "$work_dir/pid"
}

# finish_program EXPECTED_STATUS: waits for the program to end, checks its
# status (a number, or "nonzero") and that the terminal is back in its
# usual modes.
finish_program() {
    local expected=$1
    local deadline=$((SECONDS + 10))
    until [[ -s $work_dir/stty ]]; do
        ((SECONDS < deadline)) || fail "the program did not end within 10s"
        sleep 0.1
    done
    wait_for AFTER
    local status
    status=$(cat "$work_dir/status")
    if [[ $expected == nonzero ]]; then
        [[ $status != 0 ]] || fail "exit status 0, expected a failure"
    else
        [[ $status == "$expected" ]] || fail "exit status $status, expected $expected"
    fi
    check_terminal_sane
}

check_terminal_sane() {
    local mode flags
    flags=$(tmux_ display-message -p -t tvx '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}')
    [[ $flags == "0 1 0" ]] ||
        fail "alternate screen, cursor shown, keypad mode: $flags, expected 0 1 0"
    # text written after the program has the terminal's own colours
    tmux_ capture-pane -p -e -t tvx | grep -F AFTER | grep -qE $'\e\\[[0-9;]*(3|4)8;5' &&
        fail "colours left set after the program ended"
    for mode in icanon echo isig icrnl opost onlcr; do
        grep -qE "(^|[ ;])$mode([ ;]|$)" "$work_dir/stty" ||
            fail "terminal left without $mode: $(cat "$work_dir/stty")"
    done
}

# A line of the screen (0-based).
screen_line() { screen | sed -n "$(($1 + 1))p"; }

# to_setup_quit_prompt: K and the default file names; returns at the
# set-up's quit prompt.
to_setup_quit_prompt() {
    wait_for "Press the   K   or   B   key now -->"
    keys k
    wait_for "Specify filename to save Keyboard Input [tolvanex] : "
    keys Enter
    wait_for "Specify filename for Detailed Output [tolvanex.out] : "
    keys Enter
    wait_for "Press Q to QUIT now...Other Key to Continue..."
}

# begin_data_entry: a keyboard session with the default names and
# description and no listing; returns at the first observation's prompt.
begin_data_entry() {
    to_setup_quit_prompt
    keys Space
    wait_for "Does data consist of Single Values or Pairs (1 or 2) :"
    keys Enter
    wait_for "What is your choice ? [0] :"
    keys Enter
    wait_for "What is the NAME of Variable ONE ? [variable1] :"
    keys Enter
    wait_for "Press Other Key to Continue..."
    keys Space
    wait_for "List Historical Data in Output File? [N|y] :"
    keys Enter
}

# begin_batch_replay: a batch session replaying the one history file of the
# directory with the default output name, the moving option and the listing
# question answered by Enter; returns once data entry reads the file.
begin_batch_replay() {
    wait_for "Press the   K   or   B   key now -->"
    keys b
    wait_for "Return Key: Selects the Highlighted File."
    keys Enter
    wait_for "Specify filename for Detailed Output"
    keys Enter
    wait_for "Press Q to QUIT now...Other Key to Continue..."
    keys Space
    # the moving option and the listing question are typed in batch mode too
    wait_for "What is your choice ? [0] :"
    keys Enter
    wait_for "Press Other Key to Continue..."
    keys Space
    wait_for "List Historical Data in Output File? [N|y] :"
    keys Enter
}

# enter_history VALUE...: begin_data_entry, the values typed as observations
# of variable1, then Q; returns once the summary asks for its first key.
enter_history() {
    begin_data_entry
    local n=0 value
    for value in "$@"; do
        n=$((n + 1))
        wait_for "Observation $(printf '%2d' "$n") - Enter variable1 Value or Q:"
        keys "$value" Enter
    done
    wait_for "Observation $(printf '%2d' $((n + 1))) - Enter variable1 Value or Q:"
    keys q Enter
    wait_for "Press a Key to Display Summary Statistics..."
}

# through_summary: a key a screen through the summary and the histogram,
# until the Process Capability MENU asks for its choice.
through_summary() {
    for _ in 1 2 3 4 5 6; do
        screen_has "Choice --> " && break
        keys Space
        sleep 0.3
    done
    wait_for "Process Capability MENU"
}

# to_regret_menu: from the summary's first key to the REGRET Analysis MENU.
to_regret_menu() {
    local _
    for _ in 1 2 3 4 5 6 7 8; do
        screen_has "Press R D C M or X -->" && break
        keys Space
        sleep 0.3
    done
    wait_for "Press R D C M or X -->"
    keys r
    wait_for "REGRET Analysis MENU"
}

# specify_quadratic TARGET: S, QUADRATIC with that target, past its diagram
# to the REGRET Analysis MENU.
specify_quadratic() {
    keys s
    wait_for "QUADRATIC"
    keys 2
    wait_for "Do you wish to continue with this choice? [Y|n] :"
    keys y
    wait_for "TARGET"
    keys "$1" Enter
    wait_for "Press a Key to Continue..."
    keys Space
    wait_for "REGRET Analysis MENU"
}

# index_fit_to_plot: I from the REGRET Analysis MENU, the offered ER and VR,
# one iteration, to the P-P plot.
index_fit_to_plot() {
    keys i
    wait_for "Enter Objective Expected Regret, ER ["
    keys Enter
    wait_for "Enter Objective Variance, VR ["
    keys Enter
    wait_for "Want to change ER and VR to reduce Lack-of-Fit? [Y|n] :"
    keys n
    wait_for "Frequencies"
}

# quadratic_index_fit: from the REGRET Analysis MENU, a quadratic regret
# with target 10 and the fit with the offered ER and VR, out of its P-P plot
# by a key that prints nothing, back to the REGRET Analysis MENU.
quadratic_index_fit() {
    specify_quadratic 10
    index_fit_to_plot
    keys Space
    wait_for "S or E G O L"
    keys x
    wait_for "End of Regret and Equivalent Nonconformance Calculations..."
    keys Space
    wait_for "REGRET Analysis MENU"
}

# fit_quadratic_index: from the Process Capability MENU, a quadratic regret
# with target 10 and the index fit with the offered ER and VR (EE 0.707 for
# the 30 observations of the P-P plot test), out of its P-P plot by a key
# that prints nothing, back to the Process Capability MENU.
fit_quadratic_index() {
    keys r
    wait_for "REGRET Analysis MENU"
    quadratic_index_fit
    keys r
    wait_for "X = eXit TOLVANEX"
}
