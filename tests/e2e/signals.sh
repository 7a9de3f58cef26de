# SIGTERM, SIGHUP and a crash leave the terminal as it was before the program.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

check_signal() {
    local signal=$1 expected=$2
    start_program 80 25
    wait_for "Press the   K   or   B   key now -->"
    kill "-$signal" "$(program_pid)"
    finish_program "$expected"
    tmux_ kill-server
    rm -f "$work_dir"/{pid,status,stty}
}

check_signal TERM 143
check_signal HUP 129
check_signal QUIT 131
# a crash: the default action's 139, or a sanitizer's own report and status
check_signal SEGV nonzero
echo "signals: ok"
