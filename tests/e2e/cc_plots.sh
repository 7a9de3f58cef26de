# The two capability screens as a user meets them in the terminal, at 80x25
# and at 160x50: D and C refused before a fit; after a regret index fit,
# the CC curves and their confidence limits drawn in braille in the plots'
# colours, the value boxes as text at 1.00 and after moving, HELP and back,
# a PCX save, and the listings on the screen and in the output file.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

dots='[\x{2801}-\x{28FF}]'

screen_with_attributes() { tmux_ capture-pane -p -e -t tvx; }

# check_plot TITLE MIN_EDGE: the title as text, the box in braille, the
# curves in white and magenta over the cyan frame
check_plot() {
    local title=$1 min_edge=$2 text colour
    wait_for "$title"
    text=$(screen)
    grep -qP "$dots{$min_edge}" <<<"$text" || fail "no edge of the box"
    text=$(screen_with_attributes)
    for colour in 37 127 248; do
        grep -qP "\e\[38;5;${colour}m$dots" <<<"$text" || fail "no braille in colour $colour"
    done
}

# refused_before_a_fit KEY TEXT
refused_before_a_fit() {
    keys "$1"
    wait_for "$2"
    screen_has "You must Specify a Regret Function" || fail "no refusal for $1"
    keys Space
    wait_for "Choice -->"
}

run_at() {
    local width=$1 height=$2 edge=$3
    start_program "$width" "$height"
    enter_history 10.2 9.8 10.5 10.1 9.6 10.3 10.0 9.9 10.7 10.4 9.5 10.2 10.1 9.7 10.6 \
        10.0 9.8 10.3 10.2 9.9 10.4 10.1 9.6 10.5 10.0 9.7 10.2 10.3 9.9 10.1
    through_summary
    refused_before_a_fit d "Plotting option...."
    refused_before_a_fit c "Confidence option...."
    fit_quadratic_index

    keys d
    wait_for "Show CC Curve as Stair-Steps ? [Y|n] :"
    keys Enter
    wait_for "Show Poisson or Gamma Fitted CDF ? [P|g] :"
    keys Enter
    wait_for "and the Fitted Poisson or Gamma CDF in MAGENTA..."
    keys Space
    check_plot "Cumulative Capability Curves" "$edge"
    keys v
    # the value boxes where the page has them: text columns 2, 16 and 28
    wait_for "$(plot_row "$width" "Index =1.00" 2 "Cum =1.000" 16 "Fit =0.493" 28)"
    keys Left Left BSpace
    wait_for "$(plot_row "$width" "Index =0.73" 2 "Cum =1.000" 16 "Fit =0.493" 28)"
    keys Escape
    wait_for "Cumulative Capability Curves"
    keys F1
    wait_for "This HELP screen .... Space Bar or F1."
    sleep 1.2
    keys x
    check_plot "Cumulative Capability Curves" "$edge"
    keys S S
    wait_for "Filename :"
    keys cc1 Enter
    wait_for "Cumulative Capability Curves"
    keys Escape
    wait_for "View Listing of Results Now? [N|y] :"
    keys y
    wait_for "Capability Calculations are Complete..."
    screen_has "0.71   0.01  10.10   0.00   0.01" || fail "no listing rows"
    keys Space
    wait_for "Choice -->"

    keys c
    wait_for "Press a Key to View the CC curve and Confidence Limits..."
    keys Space
    check_plot "CC curve Confidence Limits" "$edge"
    keys v
    # and at text columns 0, 10, 20 and 30
    wait_for "$(plot_row "$width" "Idx =1.00" 0 "CC =1.000" 10 "Lo =-1.00" 20 "Up =-1.00" 30)"
    keys BSpace BSpace BSpace
    wait_for "$(plot_row "$width" "Idx =0.25" 0 "CC =0.933" 10 "Lo =0.801" 20 "Up =-1.00" 30)"
    keys Escape Escape
    wait_for "View Listing of Limits Now? [N|y] :"
    keys y
    wait_for "CC Confidence Calculations are Complete..."
    screen_has "0.24   0.933   0.801  -1.000" || fail "no listing of limits"
    keys Space
    wait_for "Choice -->"
    keys x
    finish_program 0

    [[ -s $work_dir/cc1.pcx && -s $work_dir/cc1.png ]] || fail "no cc1.pcx and cc1.png"
    grep -qF "Process Capability Calculations..." "$work_dir/tolvanex.out" ||
        fail "no capability record"
    grep -qF "  0.24   0.933   0.801  -1.000" "$work_dir/tolvanex.out" ||
        fail "no limits record"
    tmux_ kill-server
    rm -f "$work_dir"/{pid,status,stty} "$work_dir"/tolvanex.* "$work_dir"/cc1.*
}

run_at 80 25 30
run_at 160 50 70
echo "cc plots: ok"
