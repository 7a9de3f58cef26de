#!/usr/bin/env bash
# Makes sure the Debian packages named on the command line are installed:
# as root it installs the missing ones with apt-get, otherwise it prints
# the one command that would, and fails.
set -euo pipefail

missing=()
for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

if (($(id -u) != 0)); then
    echo "These Debian packages are missing; install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing ${missing[*]}" >&2
# a fresh machine's package lists may be stale or empty
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
