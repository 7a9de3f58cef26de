#!/usr/bin/env bash
# Runs the web page's link (its command line follows) without wasm-opt's
# word on each name of the functions that Asyncify leaves alone
# (web-never-suspends.sh) that matches nothing: the optimiser inlined that
# function everywhere, which is no fault.
set -uo pipefail
"$@" 2> >(grep -v '^warning: Asyncify removelist contained a non-\(matching pattern\|existing function name\)' >&2)
status=$?
wait
exit $status
