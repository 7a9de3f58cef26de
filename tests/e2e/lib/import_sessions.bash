# Sessions for the import checks, each in a directory of its own under the
# test's directory: a keyboard session that types a history, and a batch
# replay of a history file. Source it after tmux_session.bash; set
#   pairs=0|1  moving=0..3  weight=  startup=  name_one=  name_two=
# before each call (weight and startup are typed only when the option asks).

top_dir=$work_dir
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$top_dir"' EXIT

# in_directory NAME: later runs happen in (and leave their files in) NAME.
in_directory() {
    tmux_ kill-server 2>/dev/null || true
    work_dir=$top_dir/$1
    mkdir -p "$work_dir"
}

# The moving statistics answers, typed in both modes.
type_moving_answers() {
    ((pairs)) && return 0
    wait_for "What is your choice ? [0] :"
    keys "$moving"
    if ((moving == 2 || moving == 3)); then
        wait_for "How much weight ? [0.20] :"
        keys "$weight" Enter
    fi
    if ((moving > 0)); then
        wait_for "Which Start-Up Value ? [-999.0] :"
        keys -- "$startup" Enter
    fi
}

# Past the summary's screens to the menu, then X.
summary_and_exit() {
    wait_for "Press a Key to Display Summary Statistics..." 30
    local _
    for _ in $(seq 12); do
        screen_has "Choice --> " && break
        keys Space
        sleep 0.3
    done
    wait_for "Process Capability MENU"
    keys x
    finish_program 0
}

# keyboard_session DIR VALUE...: types the history as run.hst, listing the
# values in run.out; for pairs the values alternate between the variables.
keyboard_session() {
    in_directory "$1"
    shift
    start_program 80 25
    wait_for "Press the   K   or   B   key now -->"
    keys k
    wait_for "Specify filename to save Keyboard Input [tolvanex] : "
    keys run Enter
    wait_for "Specify filename for Detailed Output [run.out] : "
    keys Enter
    wait_for "Press Q to QUIT now...Other Key to Continue..."
    keys Space
    wait_for "Does data consist of Single Values or Pairs (1 or 2) :"
    keys $((pairs ? 2 : 1))
    type_moving_answers
    wait_for "What is the NAME of Variable ONE ? [variable1] :"
    keys "$name_one" Enter
    if ((pairs)); then
        wait_for "What is the NAME of Variable TWO ? [variable2] :"
        keys "$name_two" Enter
    fi
    wait_for "Press Other Key to Continue..."
    keys Space
    wait_for "List Historical Data in Output File? [N|y] :"
    keys y
    local value typed=0 burst=0 per=$((pairs ? 2 : 1))
    # a first value consumed as the start-up value is not counted
    ((moving > 0)) && [[ $startup == -999 ]] && typed=-1
    for value in "$@"; do
        # a burst of answers at a time, then the prompt they lead to
        keys -- "$value" Enter
        typed=$((typed + 1))
        burst=$((burst + 1))
        if ((burst == 40)); then
            wait_for_observation $((typed / per + 1))
            burst=0
        fi
    done
    if ((typed / per < 1200)); then
        wait_for_observation $((typed / per + 1))
        keys Q Enter
    fi
    summary_and_exit
}

# The prompt for observation N of the first variable (or the count when full).
wait_for_observation() {
    if (($1 > 1200)); then
        wait_for "Number of Historical Observations = 1200" 30
    else
        wait_for "Observation$(printf '%3d' "$1") - Enter $name_one Value or Q:" 30
    fi
}

# replay DIR HISTORY_FILE: batch mode on a copy of the file, in DIR.
replay() {
    in_directory "$1"
    cp "$2" "$work_dir/run.hst"
    start_program 80 25
    wait_for "Press the   K   or   B   key now -->"
    keys b
    wait_for "FileNames"
    keys Enter
    wait_for "Specify filename for Detailed Output [run.out] : "
    keys Enter
    wait_for "Press Q to QUIT now...Other Key to Continue..."
    keys Space
    type_moving_answers
    wait_for "Press Other Key to Continue..."
    keys Space
    wait_for "List Historical Data in Output File? [N|y] :"
    keys y
    summary_and_exit
}

# same_bytes FILE FILE WHAT: the two files are identical.
same_bytes() {
    [[ -s $1 ]] || fail "$3: $1 is missing or empty"
    cmp -s "$1" "$2" || fail "$3 differ: $(diff <(od -c "$1") <(od -c "$2") | head -20)"
}
