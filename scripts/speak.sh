#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the main
# job: speak a sample Russian text into a WAV file.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

text="${1:-Привет! Это Вельтра, синтезатор русской речи.}"
out="${2:-$PWD/build/sample.wav}"

# Speech output comes with the voices; until then the tool shows what the
# text pipeline makes of the text (words, numbers read out, accent groups,
# phrases), which is as far as the engine goes so far.
if build/bin/veltra-say -o "$out" "$text" 2>/dev/null; then
  echo "Speech written to $out"
else
  echo "Speech output is not available yet; the text pipeline gives:"
  build/bin/veltra-say --pipeline TextToPhrases --dump tokens "$text"
fi
