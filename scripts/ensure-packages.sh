#!/usr/bin/env bash
# Makes sure the Debian packages of the groups named on the command line
# (scripts/packages.txt) are installed: as root it installs the missing
# ones with apt-get, otherwise it prints the one command that would, and
# fails.
#   scripts/ensure-packages.sh GROUP...
set -euo pipefail

list=$(dirname "$0")/packages.txt
wanted=()
for group in "$@"; do
    line=$(grep -E "^$group:" "$list" || true)
    if [[ -z $line ]]; then
        echo "$0: no group $group in $list" >&2
        exit 2
    fi
    read -ra packages <<<"${line#*:}"
    wanted+=("${packages[@]}")
done

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0
# each package once, in the order first named
read -ra missing <<<"$(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++' | tr '\n' ' ')"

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
