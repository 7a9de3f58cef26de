# Turns the output of tmux capture-pane -p -e -N into one line a cell:
#   ROW COL BACKGROUND BLANK
# (0-based row and column; the background as a 256-colour index, bN for
# basic colour N, or default; BLANK 1 for a space). Run it with LC_ALL=C.
BEGIN { bg = "default" }
{
    line = $0; col = 0; n = length(line); i = 1
    while (i <= n) {
        c = substr(line, i, 1)
        if (c == "\033" && substr(line, i + 1, 1) == "[") {
            j = i + 2; params = ""
            while (j <= n && substr(line, j, 1) !~ /[A-Za-z]/) { params = params substr(line, j, 1); j++ }
            if (substr(line, j, 1) == "m") {
                k = split(params, p, ";")
                if (k == 0) { bg = "default" }
                for (m = 1; m <= k; m++) {
                    v = p[m] + 0
                    if (p[m] == "" || v == 0) bg = "default"
                    else if (v == 49) bg = "default"
                    else if (v >= 40 && v <= 47) bg = "b" (v - 40)
                    else if (v == 48 && p[m + 1] == 5) { bg = p[m + 2]; m += 2 }
                    else if (v == 38 && p[m + 1] == 5) { m += 2 }
                }
            }
            i = j + 1; continue
        }
        b = c
        # count a cell at every byte that does not continue a UTF-8 character
        if (b < "\200" || b >= "\300") { print NR - 1, col, bg, (c == " " ? 1 : 0); col++ }
        i++
    }
}
