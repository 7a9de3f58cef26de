# Q at the set-up's quit prompt ends with status 0, no reminders, the files
# of set-up created and the terminal restored. At the file name prompt the
# keys without a character (function and cursor keys, in the forms of
# several terminals) are ignored rather than typed as the bytes of their
# escape sequences.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

start_program 80 25
wait_for "Press the   K   or   B   key now -->"
keys K
wait_for "Specify filename to save Keyboard Input [tolvanex] : "
keys F1 F5 F10 Home End Up Down Left Right PgUp PgDn IC DC
for sequence in $'\e[11~' $'\e[[A' $'\eOH' $'\e[F' $'\e[7~' $'\e[8~' $'\e[3~' $'\e[21~'; do
    keys -l "$sequence"
done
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
screen_has "REMINDER" && fail "reminders after Q"
echo "quit prompt: ok"
