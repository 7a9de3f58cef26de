# The composite Poisson fit and the gamma Q-Q fit as a user meets them in
# the terminal: their refusals before an index fit, then after one a group
# size typed out of range, the composite P-P plot saved as a picture, the
# gamma fit with its Q-Q plot dumped to the printer file, and their records
# in the output file; then the same screens at 160x50 in a batch run that
# replays the history file of the first.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

# A braille cell with at least one dot, for grep -P.
dots='[\x{2801}-\x{28FF}]'

# check_plot LABEL...: the box in braille and the labels as text.
check_plot() {
    local text label
    text=$(screen)
    [[ $(grep -cP "$dots" <<<"$text") -ge 20 ]] || fail "no plot in braille"
    for label in "$@"; do
        grep -qF -- "$label" <<<"$text" || fail "no label \"$label\""
    done
}

# composite_fit ANSWER: C with that group size, through the plot (saved as
# comp.pcx when the second argument is "save"), to the end of the screen.
composite_fit() {
    keys c
    wait_for "to form Composite Regrets ? (2 to 10) [4] :"
    [[ -n $1 ]] && keys "$1"
    keys Enter
    wait_for "Press a Key to View the Composite P-P Plot..."
    keys Space
    wait_for "Composite"
    check_plot Probability Cumulative Frequencies Composite Expectancy
    keys Space
    wait_for "S or E G O L"
    if [[ ${2:-} == save ]]; then
        keys s
        wait_for "Filename"
        keys comp Enter
    else
        keys x
    fi
    wait_for "End of Composite Lack-of-Fit Calcs...PRESS a KEY"
    screen | grep -qP "$dots" && fail "braille left on the text screen"
    keys Space
    wait_for "REGRET Analysis MENU"
}

# gamma_fit ANSWER: Q with that many order statistics, through the Q-Q plot
# (dumped for a LaserJet when the second argument is "print"), to the end.
gamma_fit() {
    keys q
    wait_for "to estimate Gamma Parameters ? [7 to 30] :"
    [[ -n $1 ]] && keys "$1"
    keys Enter
    wait_for "Press a Key to View the Q-Q Probability Plot..."
    screen_has "Final Equivalent Expectancy =" || fail "no final EE"
    keys Space
    wait_for "Regret Order"
    check_plot Probability "Regret Order" Statistics "and Gamma" "Quantiles at" Expectancy
    keys Space
    wait_for "S or E G O L"
    if [[ ${2:-} == print ]]; then keys l; else keys x; fi
    wait_for "End of Gamma Fitting Calculations...PRESS a KEY" 20
    screen_has "   30 " || fail "no listing of the 30th order statistic"
    keys Space
    wait_for "REGRET Analysis MENU"
}

leave() {
    keys r
    wait_for "X = eXit TOLVANEX"
    keys x
    finish_program 0
    tmux_ kill-server
}

# 80x25, typed: the refusals, then both fits after an index fit.
start_program 80 25
enter_history 10.2 9.8 10.5 10.1 9.6 10.3 10.0 9.9 10.7 10.4 9.5 10.2 10.1 9.7 10.6 \
    10.0 9.8 10.3 10.2 9.9 10.4 10.1 9.6 10.5 10.0 9.7 10.2 10.3 9.9 10.1
to_regret_menu
keys c
wait_for "Regrets before testing Composite Lack-of-Fit..."
keys Space
wait_for "REGRET Analysis MENU"
keys q
wait_for "before testing Gamma Lack-of-Fit..."
keys Space
wait_for "REGRET Analysis MENU"
quadratic_index_fit
composite_fit 15 save
[[ -s $work_dir/comp.pcx && -s $work_dir/comp.png ]] || fail "no comp.pcx and comp.png"
gamma_fit 3 print
# the HP dump: PCL raster rows, one a pixel row
[[ $(grep -c $'\e\\*b' "$work_dir/tolvanex.prn") -ge 1 ]] || fail "no dump in tolvanex.prn"
leave
output=$(cat "$work_dir/tolvanex.out")
for record in "Number of Regrets per Composite  = 10" "Number of Composite Observations = 3" \
    "Number of smallest Regret Order Statistics = 7." "Final Equivalent Expectancy ="; do
    grep -qF -- "$record" <<<"$output" || fail "no record \"$record\" in the output file"
done
rm -f "$work_dir"/{pid,status,stty} "$work_dir"/tolvanex.{out,xxx,prn} "$work_dir"/comp.*

# 160x50, the history replayed from the file the first run wrote.
start_program 160 50
begin_batch_replay
to_regret_menu
quadratic_index_fit
composite_fit ""
gamma_fit ""
leave
grep -qF "Number of Regrets per Composite  = 4" "$work_dir/"*.out ||
    fail "the group size of the batch run is not the 4 that data entry sets"
echo "composite and gamma fits: ok"
