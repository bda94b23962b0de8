#!/usr/bin/env bash
# Measures the latency of the speech-dispatcher module sd_veltra beside
# Debian's sd_espeak-ng in the same run (docs/performance.md): from a SPEAK
# of one word and of a 40-word sentence to the first audio block.
#
#     bash scripts/bench-module.sh [RUNS]
#
# sd_veltra speaks with the build's resources.db (the trained voices). The
# build folder is VELTRA_BUILD_DIR (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VELTRA_BUILD_DIR:-build}"
runs="${1:-21}"

bash scripts/setup-deps.sh speechd
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j"$(nproc)" --target sd_veltra resources_db

config="$(mktemp)"
trap 'rm -f "$config"' EXIT
echo "VeltraDatabase \"$PWD/$build/resources.db\"" > "$config"

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(date -u +%Y-%m-%d), load $(cut -d' ' -f1-3 /proc/loadavg)"
/usr/bin/python3 bench/module_latency.py --runs "$runs" \
  "sd_veltra=$build/bin/sd_veltra:$config" \
  "sd_espeak-ng=/usr/lib/speech-dispatcher-modules/sd_espeak-ng:/etc/speech-dispatcher/modules/espeak-ng.conf"
