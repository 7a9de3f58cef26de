# Resizes compared with fresh screens: the P-P plot and the text screen
# after it, reached at each size in a fresh run and then, in one run, in a
# window resized from size to size, growing and shrinking; each resized
# screen must equal the fresh one cell by cell (characters and colours).
# Source it after tmux_session.bash and call check_resizes GRAPHICS (the
# value of TOLVANEX_GRAPHICS).

resize_sizes=("80 25" "100 30" "120 40" "160 50")
# grown and shrunk, each size reached from a larger and from a smaller one
resize_path=("160 50" "80 25" "120 40" "100 30" "160 50" "120 40" "80 25" "100 30")

# Every cell with its colours, as tmux holds the pane.
pane_cells() { tmux_ capture-pane -p -e -N -t tvx; }

# reach_plot: 12 observations, a quadratic regret with target 10, the
# index fit with the offered ER and VR, to its P-P plot.
reach_plot() {
    enter_history 10.2 9.8 10.5 10.1 9.6 10.3 10.0 9.9 10.7 10.4 9.5 10.2
    to_regret_menu
    specify_quadratic 10
    index_fit_to_plot
    sleep 0.3
}

# plot_to_text: out of the plot by a key that prints nothing, to the text
# screen that closes the fit.
plot_to_text() {
    keys Space
    wait_for "S or E G O L"
    keys x
    wait_for "End of Regret and Equivalent Nonconformance Calculations..."
    sleep 0.3
}

# same_as_fresh FILE WHAT: the pane becomes equal to FILE within 5 s.
same_as_fresh() {
    local expected=$1 what=$2 deadline=$((SECONDS + 5))
    until [[ $(pane_cells) == "$(cat "$expected")" ]]; do
        if ((SECONDS >= deadline)); then
            diff <(cat "$expected") <(pane_cells) | head -20 >&2 || true
            fail "$what differs from the same screen drawn fresh"
        fi
        sleep 0.2
    done
}

# resize_along KIND WHAT: the window taken along the path, the screen
# compared at each size with the fresh one of that KIND.
resize_along() {
    local kind=$1 what=$2 size width height
    for size in "${resize_path[@]}"; do
        read -r width height <<<"$size"
        tmux_ resize-window -t tvx -x "$width" -y "$height"
        same_as_fresh "$work_dir/$kind-$width" "$what at ${width}x$height"
    done
}

check_resizes() {
    local graphics=$1 size width height
    for size in "${resize_sizes[@]}"; do
        read -r width height <<<"$size"
        start_program "$width" "$height" TOLVANEX_GRAPHICS="$graphics"
        reach_plot
        pane_cells >"$work_dir/plot-$width"
        plot_to_text
        pane_cells >"$work_dir/text-$width"
        tmux_ kill-server
        rm -f "$work_dir"/{pid,status,stty} "$work_dir"/tolvanex.*
    done
    start_program 80 25 TOLVANEX_GRAPHICS="$graphics"
    reach_plot
    resize_along plot "the $graphics plot"
    plot_to_text
    resize_along text "the text screen"
    tmux_ kill-server
}
