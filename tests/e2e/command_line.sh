# The command line with no terminal at all (a new session, no controlling
# terminal, standard input from /dev/null): help and version answer with
# status 0, a bad option gets one line and the usage with status 2, and the
# session itself says it needs a terminal.
set -euo pipefail
program=$(realpath "${1:?usage: $0 PATH_TO_TOLVANEX}")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# detached NAME ARGUMENT...: runs the program without a terminal; its output
# goes to $out/NAME.out and .err, its status to $out/NAME.status.
detached() {
    local name=$1
    shift
    local status=0
    setsid --wait "$program" "$@" </dev/null >"$out/$name.out" 2>"$out/$name.err" || status=$?
    echo "$status" >"$out/$name.status"
}

detached help --help
[[ $(cat "$out/help.status") == 0 ]] || fail "--help: status $(cat "$out/help.status")"
grep -q '^usage: tolvanex \[-C DIR | DIR\]$' "$out/help.out" || fail "--help: $(cat "$out/help.out")"
[[ ! -s $out/help.err ]] || fail "--help wrote an error: $(cat "$out/help.err")"

detached version --version
[[ $(cat "$out/version.status") == 0 ]] || fail "--version: status $(cat "$out/version.status")"
[[ $(cat "$out/version.out") == "tolvanex 9311" ]] || fail "--version: $(cat "$out/version.out")"

detached bad --no-such-option
[[ $(cat "$out/bad.status") == 2 ]] || fail "a bad option: status $(cat "$out/bad.status")"
[[ ! -s $out/bad.out ]] || fail "a bad option wrote to the standard output"
[[ $(head -1 "$out/bad.err") == "tolvanex: The following argument was not expected: --no-such-option" ]] ||
    fail "a bad option: $(cat "$out/bad.err")"
[[ $(sed -n 2p "$out/bad.err") == "usage: tolvanex [-C DIR | DIR]" ]] ||
    fail "no usage after the error: $(cat "$out/bad.err")"

detached import_help import --help
[[ $(cat "$out/import_help.status") == 0 ]] || fail "import --help failed"
grep -q -- '--pairs A,B' "$out/import_help.out" || fail "import --help: $(cat "$out/import_help.out")"

detached session
[[ $(cat "$out/session.status") == 1 ]] || fail "the session without a terminal: status $(cat "$out/session.status")"
grep -qF "terminal" "$out/session.err" || fail "the session without a terminal: $(cat "$out/session.err")"
echo "command line: ok"
