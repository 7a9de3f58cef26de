# Prompts in a real terminal: the cursor shows where typing goes while an
# answer is edited and nowhere at a key wait, and an answer at its length
# limit waits for Enter, so that no key reaches the next prompt.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

cursor() { tmux_ display-message -p -t tvx '#{cursor_flag} #{cursor_x},#{cursor_y}'; }

start_program 80 25
wait_for "Press the   K   or   B   key now -->"
[[ $(cursor) == "0 "* ]] || fail "cursor shown at the mode prompt: $(cursor)"
keys k
prompt="Specify filename to save Keyboard Input [tolvanex] : "
wait_for "$prompt"
keys abcdefghijkl
wait_for "${prompt}abcdefghi"
# the prompt starts after the frame and a tab (column 9), the answer behind it
[[ $(cursor) == "1 $((9 + ${#prompt} + 9)),7" ]] || fail "cursor not behind the answer: $(cursor)"
keys Enter
wait_for "Specify filename for Detailed Output [abcdefgh.out] : "
screen_has "Output [abcdefgh.out] : jkl" && fail "the name's tail reached the next prompt"
keys Enter
wait_for "Press Q to QUIT now...Other Key to Continue..."
[[ $(cursor) == "0 "* ]] || fail "cursor shown at the quit prompt: $(cursor)"
keys q
finish_program 0
echo "prompts: ok"
