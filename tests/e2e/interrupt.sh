# Ctrl-C and SIGINT bring up the interrupt dialogue: any other key goes on
# (Ctrl-C and SIGINT are ignored while the dialogue is up) and leaves the
# screen as it was, Esc ends the program with status 1 and the terminal
# restored.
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

# Ctrl-C in the middle of an answer near the bottom, where the dialogue's
# lines scroll the whole screen: going on brings back every cell.
keys Enter Enter Space
wait_for "Does data consist of Single Values or Pairs (1 or 2) :"
keys Enter Enter
wait_for "What is the NAME of Variable ONE ? [variable1] :"  # type-ahead is dropped before it
keys Enter Space
wait_for "List Historical Data in Output File? [N|y] :"
keys Enter
for n in 1 2 3 4 5 6 7 8 9 10 11; do
    wait_for "Observation $(printf '%2d' "$n") - Enter variable1 Value or Q:"
    keys "$n" Enter
done
wait_for "Observation 12 - Enter variable1 Value or Q:"
keys 4
wait_for "Observation 12 - Enter variable1 Value or Q: 4"
before=$(screen)
keys C-c
wait_for "$dialogue"
keys x
sleep 0.3
[[ $(screen) == "$before" ]] || fail "the screen after the dialogue differs from the one before"
keys 2 Enter
wait_for "Observation 13 - Enter variable1 Value or Q:"
grep -qx " 42.00" "$work_dir/tolvanex.hst" || fail "the answer typed across the dialogue: $(tail -2 "$work_dir/tolvanex.hst")"

# SIGINT and Ctrl-C while the dialogue is up change nothing either: one key
# goes on, and nothing is left over to bring the dialogue back.
before=$(screen)
kill -INT "$(program_pid)"
wait_for "$dialogue"
kill -INT "$(program_pid)"
keys C-c
sleep 0.3
keys x
sleep 0.5
[[ $(screen) == "$before" ]] || fail "a Ctrl-C in the dialogue was answered later: $(screen)"

kill -INT "$(program_pid)"
wait_for "$dialogue"
keys Escape
finish_program 1
echo "interrupt: ok"
