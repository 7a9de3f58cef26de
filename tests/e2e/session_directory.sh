# -C DIR, or DIR alone, runs the session in DIR: the files of set-up appear
# there and nowhere else, and the picker lists DIR's history files.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

runs=$(mktemp -d)
trap 'cleanup; rm -rf "$runs"' EXIT
tolvanex=$program

# The default names at set-up, then Q at its quit prompt.
default_names_and_quit() {
    wait_for "Specify filename to save Keyboard Input [tolvanex] : "
    keys Enter
    wait_for "Specify filename for Detailed Output [tolvanex.out] : "
    keys Enter
    wait_for "Press Q to QUIT now...Other Key to Continue..."
    keys q
    finish_program 0
}

for form in option positional; do
    dir=$runs/$form
    mkdir -p "$dir"
    program=$runs/$form.sh
    if [[ $form == option ]]; then
        printf '#!/bin/sh\nexec %q -C %q\n' "$tolvanex" "$dir" >"$program"
    else
        printf '#!/bin/sh\nexec %q %q\n' "$tolvanex" "$dir" >"$program"
    fi
    chmod +x "$program"
    start_program 80 25
    wait_for "Press the   K   or   B   key now -->"
    keys k
    default_names_and_quit
    tmux_ kill-server
    rm -f "$work_dir/status" "$work_dir/stty" "$work_dir/pid"  # for the next run's
    [[ $(cd "$dir" && ls | tr '\n' ' ') == "tolvanex.hst tolvanex.out tolvanex.xxx " ]] ||
        fail "$form: the session's directory holds $(ls "$dir")"
    [[ -z $(cd "$work_dir" && ls | grep -vE '^(launch|pid|status|stty)$') ]] ||
        fail "$form: files in the current directory: $(ls "$work_dir")"
done

# The picker shows the history files of the directory given.
printf '1\n   alpha\n1.5\nq' >"$runs/option/MAY.hst"
program=$runs/option.sh
start_program 80 25
wait_for "Press the   K   or   B   key now -->"
keys b
wait_for "FileNames"
screen_has "MAY" || fail "the picker does not list MAY"
keys Escape
default_names_and_quit
echo "session directory: ok"
