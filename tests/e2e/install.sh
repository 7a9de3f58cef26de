# `cmake --install` into a fresh prefix puts exactly the program and its
# manual page there; the installed program runs, and the page reads with
# man and passes groff's warnings.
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
[[ $installed == "./bin/tolvanex ./share/man/man1/tolvanex.1 " ]] ||
    fail "installed files: $installed"
[[ $("$prefix/bin/tolvanex" --version) == "tolvanex 9311" ]] || fail "the installed program"

page=$prefix/share/man/man1/tolvanex.1
warnings=$(groff -ww -man -z "$page" 2>&1) || fail "groff: $warnings"
[[ -z $warnings ]] || fail "groff warnings: $warnings"
text=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l: $text"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS IMPORT FILES ENVIRONMENT "EXIT STATUS"; do
    grep -q "^$heading" <<<"$text" || fail "no $heading in the manual page"
done
for word in ESCDELAY TERM LANG tolvanex.prn .hst .out .xxx .new .pcx --pairs; do
    grep -qF -- "$word" <<<"$text" || fail "the manual page never mentions $word"
done
echo "install: ok"
