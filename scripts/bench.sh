#!/usr/bin/env bash
# Measures every speed and memory figure of the engine beside today's
# synthesis (stock hts_engine) and espeak-ng, and prints them as one table
# (docs/performance.md):
#
#     bash scripts/bench.sh TEXT [DATABASE [SPEECH_BENCH_OPTION...]]
#
# TEXT is festvox-ru's prompt file etc/txt.done.data (its prompts become plain
# sentences, stress marks "+" removed) or a plain text, one sentence a line:
#
#     apt-get download festvox-ru && dpkg -x festvox-ru_*.deb /tmp/festvox-ru
#     bash scripts/bench.sh /tmp/festvox-ru/usr/share/festival/voices/russian/msu_ru_nsh_clunits/etc/txt.done.data
#
# DATABASE defaults to the build's resources.db with the trained voices; the
# fixture database (fixture-resources.db) has the small test voices. espeak-ng
# is installed only with VELTRA_BENCH_ESPEAK=1; without it only Veltra's
# figures are printed. Further arguments go to bench/speech_bench (--runs N,
# --memory-words N,..., --time-limit SECONDS, ...). The build folder is
# VELTRA_BUILD_DIR (default build).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ]; then
  echo "usage: bash scripts/bench.sh TEXT [DATABASE [SPEECH_BENCH_OPTION...]]" >&2
  exit 2
fi
text="$1"
build="${VELTRA_BUILD_DIR:-build}"
database="${2:-$build/resources.db}"
shift $(( $# < 2 ? $# : 2 ))

groups=(bench)
if [ "${VELTRA_BENCH_ESPEAK:-0}" = 1 ]; then
  groups+=(espeak)
fi
bash scripts/setup-deps.sh "${groups[@]}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j"$(nproc)" --target speech_bench resources_db fixture_resources_db

sentences="$build/bench-text.txt"
sed -nE 's/^\( *[^ ]+ "(.*)" *\)$/\1/p' "$text" | tr -d '+' > "$sentences"
if [ ! -s "$sentences" ]; then
  cp "$text" "$sentences"
fi

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(date -u +%Y-%m-%d), load $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bin/speech_bench" --db "$database" --text "$sentences" "$@"
