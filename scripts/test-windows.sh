#!/usr/bin/env bash
# Cross-builds Veltra for Windows (scripts/build-windows.sh, both
# architectures) and runs the x64 test programs under Wine through CTest.
# Then checks the 32-bit module as a file and runs the installer test in a
# Wine prefix of its own. Exits non-zero when a test fails.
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
# A server that is already running for the prefix serves the run as well.
wineserver -p || true

start=$SECONDS
(cd build-windows-x64 && ctest --output-on-failure --timeout 600 -j2)

# Our machines cannot run 32-bit code: the x86 module is checked as a file.
python3 tools/windows-test/module_file_check.py build-windows-x86/bin/orvane_veltra.dll x86
python3 tools/windows-test/module_file_check.py build-windows-x64/bin/orvane_veltra.dll x64

# The installer in a Wine prefix of its own: install, speak, uninstall.
VELTRA_INSTALLER=build-windows-x64/veltra-setup.exe VELTRA_MODULE_TESTS=build-windows-x64/bin/sapi_module_tests.exe \
  python3 tools/windows-test/installer_test.py
echo "The tests under Wine took $((SECONDS - start)) s" >&2
