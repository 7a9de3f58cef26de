# Ctrl-C and SIGINT bring up the interrupt dialogue: any other key goes on
# (Ctrl-C itself is ignored while the dialogue is up), Esc ends the program
# with status 1 and the terminal restored.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

dialogue="...ESC = Quit; Other Key = Continue..."

start_program 80 25
wait_for "Press the   K   or   B   key now -->"
keys C-c
wait_for "$dialogue"
keys C-c  # ignored while the dialogue is up
keys x    # goes on: x is the dialogue's, not the mode prompt's
sleep 0.3
screen_has "Try Again" && fail "a key of the dialogue reached the mode prompt"
keys k    # the mode prompt takes keys again
wait_for "Keyboard Input of Process History Selected..."

kill -INT "$(program_pid)"
wait_for "$dialogue"
keys Escape
finish_program 1
echo "interrupt: ok"
