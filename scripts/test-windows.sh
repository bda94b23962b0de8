#!/usr/bin/env bash
# Cross-builds Veltra for Windows (scripts/build-windows.sh, both
# architectures) and runs the x64 test programs under Wine through CTest.
# Exits non-zero when a test fails; the last lines are CTest's summary.
# Wine runs headless in a prefix of its own, made once in the cache folder
# ($VELTRA_CACHE/wine-prefix, see cmake/wine-run.sh); one Wine server serves
# every test program and is stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-windows.sh all

export VELTRA_CACHE=${VELTRA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltra}
export WINEPREFIX=$VELTRA_CACHE/wine-prefix
cmake/wine-run.sh cmd /c exit
trap 'wineserver -k || true' EXIT
wineserver -p

cd build-windows-x64
start=$SECONDS
ctest --output-on-failure -j2
echo "The tests under Wine took $((SECONDS - start)) s" >&2
