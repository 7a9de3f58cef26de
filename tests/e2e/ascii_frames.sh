# Without a UTF-8 locale the frames are plain ASCII, never raw PC bytes.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"

start_program 80 25 LC_ALL=C
wait_for "Press the   K   or   B   key now -->"
first=$(screen_line 0)
[[ $first == "+-"*" Capability Quantification "*"-+" ]] || fail "top edge: $first"
[[ $(screen_line 1) == "|"*"|" ]] || fail "side edges: $(screen_line 1)"
[[ $(screen_line 24) == "+-"*"-+" ]] || fail "bottom edge: $(screen_line 24)"
text=$(screen)
if LC_ALL=C grep -q $'[\x80-\xff]' <<<"$text"; then fail "bytes beyond ASCII on the screen"; fi
echo "ascii frames: ok"
