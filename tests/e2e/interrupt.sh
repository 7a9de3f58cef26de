# Ctrl-C and SIGINT bring up the interrupt dialogue: any key goes on, Esc
# ends the program with status 1 and the terminal restored.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

dialogue="...ESC = Quit; Other Key = Continue..."

start_program 80 25
wait_for "Press the   K   or   B   key now -->"
keys C-c
wait_for "$dialogue"
keys x  # continues: the mode prompt takes keys again
keys k
wait_for "Keyboard Input of Process History Selected..."

kill -INT "$(program_pid)"
wait_for "$dialogue"
keys Escape
finish_program 1
echo "interrupt: ok"
