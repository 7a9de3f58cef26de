# A short keyboard session from start to X: the closing reminders end up on
# the terminal's own screen, readable once the program has given it back.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

start_program 80 25
wait_for "Press the   K   or   B   key now -->"
keys k
wait_for "Specify filename to save Keyboard Input [tolvanex] : "
keys Enter
wait_for "Specify filename for Detailed Output [tolvanex.out] : "
keys Enter
wait_for "Press Q to QUIT now...Other Key to Continue..."
keys Space
# the data description, taking the defaults
wait_for "Does data consist of Single Values or Pairs (1 or 2) :"
keys Enter
wait_for "What is your choice ? [0] :"
keys Enter
wait_for "What is the NAME of Variable ONE ? [variable1] :"
keys Enter
wait_for "Press Other Key to Continue..."
keys Space
wait_for "List Historical Data in Output File? [N|y] :"
keys Enter
for value in 1 2 3; do
    wait_for "Observation  $value - Enter variable1 Value or Q:"
    keys "$value" Enter
done
keys q Enter
wait_for "Press a Key to Display Summary Statistics..."
# through the summary and the histogram, a key a screen, to the menu
for _ in 1 2 3 4 5 6; do
    screen_has "Choice --> " && break
    keys Space
    sleep 0.3
done
wait_for "Process Capability MENU"
keys x
finish_program 0
wait_for "REMINDER(S) :"
wait_for "TOLVANEX created an Output File named... tolvanex.out"
[[ -s $work_dir/tolvanex.hst ]] || fail "no history recorded"
echo "full session: ok"
