#!/usr/bin/env bash
# Runs a Windows program under Wine as Veltra's tests need it: headless, with
# Wine's own messages off, in the prefix WINEPREFIX names or else Veltra's own
# in the cache folder ($VELTRA_CACHE/wine-prefix), made on first use. The x64
# toolchain makes it the emulator, so CTest and test discovery run every test
# program through it, whoever starts them.
set -euo pipefail
cache=${VELTRA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltra}
export WINEPREFIX=${WINEPREFIX:-$cache/wine-prefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# winedbg off: a crashing test fails at once instead of waiting on a debugger.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winedbg.exe=d}
unset DISPLAY WAYLAND_DISPLAY

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      echo "Making the Wine prefix $WINEPREFIX" >&2
      wineboot --init >/dev/null 2>&1
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
