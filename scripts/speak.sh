#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the main
# job: speak a sample Russian text into a WAV file.
#   bash scripts/speak.sh ["text"] [out.wav] [ru|be]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

text="${1:-Привет! Это Вельтра, синтезатор русской речи.}"
out="${2:-$PWD/build/sample.wav}"
lang="${3:-ru}"

build/bin/veltra-say --lang "$lang" -o "$out" "$text"
echo "Speech written to $out"
