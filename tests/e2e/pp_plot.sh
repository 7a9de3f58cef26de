# The P-P plot that closes the regret index fit, as a user sees it in the
# terminal: the frame, the diagonal and the curve in braille, in the plot's
# colours, the labels as text, the print prompt, a PCX save and a printer
# dump from the plot, and the text screen again after it, at 80x25 and at
# 160x50.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

# A braille cell with at least one dot, for grep -P.
dots='[\x{2801}-\x{28FF}]'

# screen_with_attributes: the screen with tmux's SGR sequences
screen_with_attributes() { tmux_ capture-pane -p -e -t tvx; }

# reach_pp_plot: a keyboard session of 30 observations, a quadratic regret
# with target 10, and the regret index fit with the default ER and VR.
reach_pp_plot() {
    enter_history 10.2 9.8 10.5 10.1 9.6 10.3 10.0 9.9 10.7 10.4 9.5 10.2 10.1 9.7 10.6 \
        10.0 9.8 10.3 10.2 9.9 10.4 10.1 9.6 10.5 10.0 9.7 10.2 10.3 9.9 10.1
    to_regret_menu
    specify_quadratic 10
    index_fit_to_plot
}

# check_pp_plot MIN_EDGE: frame, curves and labels on the screen, the top
# edge of the box a run of at least MIN_EDGE braille cells.
check_pp_plot() {
    local min_edge=$1 text label
    text=$(screen)
    grep -qP "$dots{$min_edge}" <<<"$text" || fail "no top edge of the box"
    local rows
    rows=$(grep -cP "$dots" <<<"$text")
    ((rows >= 20)) || fail "braille on only $rows rows"
    for label in Probability "Plot of" Cumulative Frequencies "at..." Poisson Equivalent \
        Expectancy "=  0.707"; do
        grep -qF -- "$label" <<<"$text" || fail "no label \"$label\""
    done
    # the tick labels beside the left side and under the box
    for label in .0 .2 .4 .6 .8; do
        [[ $(grep -oF -- "$label" <<<"$text" | wc -l) -ge 2 ]] || fail "tick label $label missing"
    done
    # the labels stand right of the box, on lines of their own text
    grep -qP "$dots +Probability\$" <<<"$text" || fail "Probability not right of the box"
    # frame cyan, diagonal magenta, curve white, on black
    text=$(screen_with_attributes)
    local colour
    for colour in 37 127 248; do
        grep -qP "\e\[38;5;${colour}m$dots" <<<"$text" ||
            fail "no braille in colour $colour"
    done
    grep -qF $'\e[48;5;16m' <<<"$text" || fail "no black background"
}

# wait_for_edge MIN [MAX]: until the longest run of braille cells (the top
# edge of the box) has at least MIN cells, and fewer than MAX if given.
wait_for_edge() {
    local min=$1 max=${2:-} deadline=$((SECONDS + 10)) text
    while ((SECONDS < deadline)); do
        text=$(screen)
        if grep -qP "$dots{$min}" <<<"$text"; then
            [[ -z $max ]] && return 0
            grep -qP "$dots{$max}" <<<"$text" || return 0
        fi
        sleep 0.1
    done
    fail "no top edge of $min${max:+ to $max} cells within 10s"
}

# leave_plot: a key shows the print prompt, a key that prints nothing ends
# the plot, and the fit's text screen is back without a braille cell left.
leave_plot() {
    keys Space
    wait_for "Screen Print"
    wait_for "S or E G O L"
    keys x
    wait_for "End of Regret and Equivalent Nonconformance Calculations..."
    keys Space
    wait_for "REGRET Analysis MENU"
    screen | grep -qP "$dots" && fail "braille left on the text screen"
    screen_has "Frequencies" && fail "plot labels left on the text screen"
    return 0
}

# 80x25: the plot, an Epson dump into the printer file, the plot again and
# out of it by a key that prints nothing.
start_program 80 25
reach_pp_plot
check_pp_plot 30
# a resize draws the plot anew at the new scale
tmux_ resize-window -t tvx -x 160 -y 50
wait_for_edge 70
check_pp_plot 70
# too small a terminal asks to be enlarged; 80x24 shows the plot again
tmux_ resize-window -t tvx -x 70 -y 20
wait_for "TolVanex needs a terminal of at least 80x24"
tmux_ resize-window -t tvx -x 80 -y 24
wait_for_edge 30 60
check_pp_plot 30
screen_has "TolVanex needs" && fail "the request stays after the resize"
tmux_ resize-window -t tvx -x 80 -y 25
wait_for_edge 30 60
check_pp_plot 30
keys Space
wait_for "S or E G O L"
keys e
wait_for "End of Regret and Equivalent Nonconformance Calculations..." 20
# 50 passes of ESC Z, 2 count bytes, 1,780 columns, CR and LF, behind ESC A 8, LF, CR
[[ $(stat -c %s "$work_dir/tolvanex.prn") -ge $((50 * 1786)) ]] || fail "no Epson dump in tolvanex.prn"
keys Space
wait_for "REGRET Analysis MENU"
index_fit_to_plot
check_pp_plot 30
leave_plot
keys r
wait_for "X = eXit TOLVANEX"
keys x
finish_program 0
tmux_ kill-server
rm -f "$work_dir"/{pid,status,stty} "$work_dir"/tolvanex.*

# 160x50: one dot a pixel; the plot saved as a PCX file under a typed name,
# the name echoed as text; then the plot again and out of it.
start_program 160 50
reach_pp_plot
check_pp_plot 70
keys Space
wait_for "S or E G O L"
keys s
wait_for "Filename"
keys pp1
wait_for ":pp1"
keys Enter
wait_for "End of Regret and Equivalent Nonconformance Calculations..."
[[ -s $work_dir/pp1.pcx && -s $work_dir/pp1.png ]] || fail "no pp1.pcx and pp1.png"
keys Space
wait_for "REGRET Analysis MENU"
index_fit_to_plot
check_pp_plot 70
leave_plot
keys r
wait_for "X = eXit TOLVANEX"
keys x
finish_program 0
tmux_ kill-server
rm -f "$work_dir"/{pid,status,stty} "$work_dir"/tolvanex.* "$work_dir"/pp1.*

# Without a UTF-8 locale: ASCII strokes for the box and the curves, the
# labels as text, nothing beyond ASCII.
start_program 80 25 LC_ALL=C
reach_pp_plot
text=$(screen)
grep -qE '_{30}' <<<"$text" || fail "no top edge of the box in ASCII"
[[ $(grep -cE '^ *(\.[0-9])? +\|' <<<"$text") -ge 15 ]] || fail "no left side of the box in ASCII"
grep -qE '\| +Probability$' <<<"$text" || fail "no Probability right of the box"
grep -qF "=  0.707" <<<"$text" || fail "no expectancy label"
if LC_ALL=C grep -q $'[\x80-\xff]' <<<"$text"; then fail "bytes beyond ASCII on the plot"; fi
leave_plot
keys r
wait_for "X = eXit TOLVANEX"
keys x
finish_program 0
echo "pp plot: ok"
