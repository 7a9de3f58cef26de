# The examples' generator still makes the files kept in examples/, byte for
# byte, and nothing else.
set -euo pipefail
generator=${1:?usage: $0 PATH_TO_GENERATOR}
examples=$(dirname "$0")/../../examples
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
"$generator" "$made"
kept=$(cd "$examples" && ls | grep -v '^README.md$' | sort | tr '\n' ' ')
[[ $(cd "$made" && ls | sort | tr '\n' ' ') == "$kept" ]] ||
    { echo "FAIL: the generator made $(ls "$made"), examples/ holds $kept" >&2; exit 1; }
for file in $kept; do
    cmp "$made/$file" "$examples/$file" || { echo "FAIL: $file differs" >&2; exit 1; }
done
echo "examples generated: ok"
