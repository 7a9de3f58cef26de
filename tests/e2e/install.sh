# `cmake --install` into a fresh prefix puts exactly the program, its
# manual page and the examples there; the installed program runs, finds
# its examples, and the page reads with man and passes groff's warnings.
set -euo pipefail
program=$(realpath "${1:?usage: $0 PATH_TO_TOLVANEX}")
build=$(dirname "$program")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || fail "install: $(cat "$prefix.log")"
rm -f "$prefix.log"
installed=$(cd "$prefix" && find . -type f | sort | tr '\n' ' ')
examples=$(cd "$(dirname "$0")/../../examples" && find . -type f | sort | sed 's|^\.|./share/tolvanex/examples|' | tr '\n' ' ')
[[ $installed == "./bin/tolvanex ./share/man/man1/tolvanex.1 $examples" ]] ||
    fail "installed files: $installed"
[[ $("$prefix/bin/tolvanex" --version) == "tolvanex 9311" ]] || fail "the installed program"
mkdir "$prefix/work"
copied=$("$prefix/bin/tolvanex" examples "$prefix/work") || fail "examples: $copied"
grep -qF "Examples from $prefix/share/tolvanex/examples" <<<"$copied" ||
    fail "the installed examples were not the ones copied: $copied"
cmp -s "$prefix/work/diameter.hst" "$prefix/share/tolvanex/examples/diameter.hst" ||
    fail "diameter.hst not copied whole"

page=$prefix/share/man/man1/tolvanex.1
warnings=$(groff -ww -man -z "$page" 2>&1) || fail "groff: $warnings"
[[ -z $warnings ]] || fail "groff warnings: $warnings"
text=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l: $text"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS IMPORT "EXAMPLE FILES" REPORT FILES ENVIRONMENT "EXIT STATUS"; do
    grep -q "^$heading" <<<"$text" || fail "no $heading in the manual page"
done
for word in ESCDELAY TERM LANG tolvanex.prn .hst .out .xxx .new .pcx .html --pairs share/tolvanex/examples; do
    grep -qF -- "$word" <<<"$text" || fail "the manual page never mentions $word"
done
echo "install: ok"
