#!/usr/bin/env bash
# Installs every system package the build, the tests and the tools need.
# Idempotent: it only calls apt-get when something is missing.
# Optional groups, named as arguments, add packages that only some commands
# need: "bench" (Google Benchmark: the programs under bench/ are built only
# with it), "espeak" (espeak-ng, which scripts/bench.sh compares with),
# "package" (what scripts/package-deb.sh builds the Debian package with),
# "sanitizers" (clang with its sanitizer and libFuzzer run-times, for
# scripts/test-sanitizers.sh), "speechd" (speech-dispatcher, its Python
# client and its espeak-ng module, for the module's end-to-end test and
# latency benchmark), "windows" (the cross build and its tests under Wine:
# scripts/build-windows.sh).
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  # compiled objects shared between build folders and checkouts
  ccache
  googletest libgtest-dev
  libutfcpp-dev
  libboost-dev
  libsqlite3-dev
  python3
  libpugixml-dev
  # the user dictionary's regular expressions in the SAPI front-end
  libpcre2-dev
  libhtsengine-dev
  htsengine
  # Unicode classes, case and normalisation of the SAPI front-end's text preprocessing
  libicu-dev
  # the voice trainer (tools/voice/train_voices.py) and its tests
  python3-numpy python3-scipy sptk
  # ThreadSanitizer's run-time (scripts/test-tsan.sh)
  libtsan2
)

for group in "$@"; do
  case "$group" in
    bench) packages+=(libbenchmark-dev) ;;
    espeak) packages+=(espeak-ng) ;;
    package) packages+=(dpkg-dev) ;;
    sanitizers) packages+=(clang libclang-rt-14-dev) ;;
    speechd) packages+=(dpkg-dev speech-dispatcher python3-speechd speech-dispatcher-espeak-ng) ;;
    # mingw-w64's posix thread model (the one with std::thread and std::mutex)
    # for both architectures, Wine to run the x64 tests, the installer
    # builder, and what the dependencies' source packages need: dpkg-source
    # and tclsh, which generates SQLite's single-file source.
    windows) packages+=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools
                        wine64 wine nsis dpkg-dev tcl) ;;
    *) echo "setup-deps.sh: unknown package group '$group' (bench, espeak, package, sanitizers, speechd, windows)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
