# Tables as a spreadsheet and a gauge export them, imported and replayed in
# batch mode: each import writes the very history file that a keyboard
# session typing the same values writes, and the replays of the two, and
# the keyboard session itself, leave the same output file. A table with a
# junk cell is refused with its place named, and nothing is written.
source "$(dirname "$0")/lib/tmux_session.bash" "$1"
source "$(dirname "$0")/lib/import_sessions.bash"

tables=$top_dir/tables
mkdir -p "$tables"

# import DIR TABLE OPTION...: the import of tables/TABLE as DIR/run.hst.
import() {
    mkdir -p "$top_dir/$1"
    local dir=$1 table=$2
    shift 2
    "$program" -C "$top_dir/$dir" import "$tables/$table" -o run "$@" >"$top_dir/$dir.said" ||
        fail "import of $table: $(cat "$top_dir/$dir.said")"
}

# check NAME TABLE IMPORT_OPTIONS -- VALUE...: the whole comparison for one table.
check() {
    local name=$1 table=$2
    shift 2
    local options=()
    while [[ $1 != -- ]]; do
        options+=("$1")
        shift
    done
    shift
    import "$name-import" "$table" "${options[@]}"
    keyboard_session "$name-keyboard" "$@"
    same_bytes "$top_dir/$name-keyboard/run.hst" "$top_dir/$name-import/run.hst" \
        "$name: the typed and the imported history"
    replay "$name-replay-typed" "$top_dir/$name-keyboard/run.hst"
    replay "$name-replay-imported" "$top_dir/$name-import/run.hst"
    same_bytes "$top_dir/$name-replay-typed/run.out" "$top_dir/$name-replay-imported/run.out" \
        "$name: the output files of the two replays"
    same_bytes "$top_dir/$name-keyboard/run.out" "$top_dir/$name-replay-imported/run.out" \
        "$name: the output files of the keyboard session and the replay"
}

# A spreadsheet's CSV: its UTF-8 mark, quoted header cells, a quoted value,
# a note with a comma, CR LF line ends.
printf '\xEF\xBB\xBF"Part","Wall thickness","Note"\r\n' >"$tables/sheet.csv"
printf '1,2.51,"ok, fine"\r\n2,"2.47",\r\n3,2.6,"re-measured"\r\n4,2.55,\r\n' \
    >>"$tables/sheet.csv"
pairs=0 moving=0 name_one=Wall
check sheet sheet.csv -c "Wall thickness" -- 2.51 2.47 2.6 2.55

# A gauge's export: semicolons, decimal commas, a date column, a blank line.
printf 'Nr;Datum;Durchmesser\n1;12.03.2024;12,51\n2;12.03.2024;12,47\n\n3;13.03.2024;-0,5\n' \
    >"$tables/gauge.csv"
pairs=0 moving=0 name_one=Durchmess
check gauge gauge.csv -c Durchmesser -- 12.51 12.47 -0.5

# Pairs from a tab-separated file, and an EWMA of a plain column whose
# first value becomes the start-up value.
printf 'x\ty\n3.5\t4\n1\t2.25\n' >"$tables/pairs.txt"
pairs=1 moving=0 name_one=x name_two=y
check pairs pairs.txt --pairs x,y -- 3.5 4 1 2.25
printf '10\n12\n14\n11.5\n' >"$tables/plain.txt"
pairs=0 moving=2 weight=0.5 startup=-999 name_one=level
check ewma plain.txt -m ewma -w 0.5 -n level -- 10 12 14 11.5

# A junk cell: refused, with the file, line and column, and nothing written.
printf 'Nr;Wert\n1;12,5\n2;12,x\n3;12,7\n' >"$tables/junk.csv"
mkdir -p "$top_dir/junk"
if "$program" -C "$top_dir/junk" import "$tables/junk.csv" -c Wert 2>"$top_dir/junk.said"; then
    fail "a table with a junk cell was imported"
fi
grep -qF "junk.csv, line 3, column 2: \"12,x\" is not a finite number; nothing written" \
    "$top_dir/junk.said" || fail "junk cell message: $(cat "$top_dir/junk.said")"
[[ -z $(ls -A "$top_dir/junk") ]] || fail "a refused import left $(ls -A "$top_dir/junk")"
echo "import replay: ok"
