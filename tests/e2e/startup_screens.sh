# The start screens at the common terminal sizes: the full-screen frame at
# the top-left corner, row 24 left out on 80x24, and the same screen
# centred in a larger terminal, with nothing around it.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

mode_prompt="Press the   K   or   B   key now -->"

check_size() {
    local width=$1 height=$2
    local top=0 left=$(((width - 80) / 2))
    ((height > 25)) && top=$(((height - 25) / 2))
    start_program "$width" "$height"
    wait_for "$mode_prompt"
    local first
    first=$(screen_line "$top")
    first=${first:$left}
    [[ $first == "┌"*"Capability Quantification"*"┐"* ]] || fail "${width}x$height: top edge: $first"
    [[ ${first:0:80} == *"┐" ]] || fail "${width}x$height: top edge not 80 columns wide"
    wait_for "TOLVANEX.EXE...Version 9311"
    if ((height >= 25)); then
        local bottom
        bottom=$(screen_line $((top + 24)))
        [[ ${bottom:$left} == "└"*"┘"* ]] || fail "${width}x$height: bottom edge: $bottom"
        # around the 80x25 screen, nothing
        local extra
        extra=$(screen | awk -v top="$top" 'NR <= top || NR > top + 25' | tr -d ' \n')
        [[ -z $extra ]] || fail "${width}x$height: text above or below the screen: $extra"
        local line
        while IFS= read -r line; do
            [[ ${line:0:$left} =~ ^\ *$ ]] || fail "${width}x$height: text left of the screen: $line"
            [[ -z ${line:$((left + 80))} || ${line:$((left + 80))} =~ ^\ +$ ]] ||
                fail "${width}x$height: text right of the screen: $line"
        done < <(screen)
    else
        # 80x24: rows 0..23, the bottom edge left out
        local last
        last=$(screen_line 23)
        [[ $last == "│"*"│" ]] || fail "80x24: row 23: $last"
        [[ $(screen) == *$'\n└'* ]] && fail "80x24: the main frame's bottom edge is shown"
    fi
    tmux_ kill-server
    rm -f "$work_dir"/{pid,status,stty}
}

check_size 80 25
check_size 120 40
check_size 80 24
echo "startup screens: ok"
