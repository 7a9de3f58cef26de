#!/usr/bin/env bash
# The functions that Asyncify need not instrument in the web page, for
# wasm-opt's asyncify-removelist@@FILE (one line, apart by commas): the
# library code listed in LIST, and every function that the page's tools
# define and the rest of the program neither defines nor calls (the tools
# run while the session waits for a key and never wait themselves):
#   scripts/web-never-suspends.sh NM LIST OUT TOOL_FILE... -- OTHER...
# (NM: an nm that reads WebAssembly objects, emnm; the files: objects and
# static libraries; an OTHER that is a folder stands for every static
# library in it that is not a tool's, so that a library added to the
# program is never taken for the tools')
set -euo pipefail

nm=$1 list=$2 out=$3
shift 3
tools=() others=()
while (($# > 0)) && [[ $1 != -- ]]; do tools+=("$1"); shift; done
(($# > 0)) && shift
for other in "$@"; do
    if [[ ! -d $other ]]; then
        others+=("$other")
        continue
    fi
    for library in "$other"/*.a; do
        [[ -e $library ]] || continue
        tool=0
        for file in "${tools[@]}"; do
            [[ $library -ef $file ]] && tool=1
        done
        ((tool)) || others+=("$library")
    done
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# NAME of each symbol line "[ADDRESS] KIND NAME", demangled as Asyncify
# names functions
names() {
    "$nm" --demangle "$@" 2>/dev/null | sed -n 's/^[0-9a-f ]* [A-Za-z] //p' | LC_ALL=C sort -u
}
"$nm" --defined-only --demangle "${tools[@]}" 2>/dev/null |
    sed -n 's/^[0-9a-f]* [TtWw] //p' | grep -v '^vtable for \|^typeinfo' |
    LC_ALL=C sort -u >"$work/tools"
names "${others[@]}" >"$work/others"
# wasm-opt splits the list at commas outside brackets, so a name whose
# brackets do not pair (operator->, operator<) would spoil it: such a name
# stays instrumented, which costs a few bytes and nothing else.
balanced() {
    awk '{
        depth = 0
        for (i = 1; i <= length($0); i++) {
            c = substr($0, i, 1)
            if (c ~ /[(<[{]/) depth++
            else if (c ~ /[)>\]}]/ && --depth < 0) break
        }
        if (depth == 0) print
    }'
}
{
    grep -v '^#' "$list" | sed '/^$/d'
    LC_ALL=C comm -23 "$work/tools" "$work/others" | balanced
} | paste -sd, >"$out.part"
mv "$out.part" "$out"
