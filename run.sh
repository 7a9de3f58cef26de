#!/usr/bin/env bash
# Builds TolVanex (in build-run/) and starts it in this terminal, in the current directory
# (where its files are written), with the arguments given (./run.sh --help).
# Installs what the build needs when run as root; otherwise names the
# packages to install.
set -euo pipefail

root=$(cd "$(dirname "$0")" && pwd)
bash "$root/scripts/ensure-packages.sh" build
# A build of its own: ./test.sh builds build/ with warnings as errors, and
# sharing a folder with other flags would recompile everything each time.
bash "$root/scripts/build.sh" build-run -DTOLVANEX_WERROR=OFF -- tolvanex tolvanex-play
exec "$root/build-run/tolvanex" "$@"
