# Q at the set-up's quit prompt ends with status 0, no reminders, the files
# of set-up created and the terminal restored; keys typed at a prompt echo.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

start_program 80 25
wait_for "Press the   K   or   B   key now -->"
keys K
wait_for "Specify filename to save Keyboard Input [tolvanex] : "
keys -l "Trial"
keys BSpace
wait_for "Keyboard Input [tolvanex] : Tria"
keys Enter
wait_for "Specify filename for Detailed Output [Tria.out] : "
keys Enter
wait_for "Press Q to QUIT now...Other Key to Continue..."
keys q
finish_program 0
for file in Tria.hst Tria.out Tria.xxx; do
    [[ -f $work_dir/$file ]] || fail "$file was not created"
done
screen | grep -qF "REMINDER" && fail "reminders after Q"
echo "quit prompt: ok"
