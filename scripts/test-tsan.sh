#!/usr/bin/env bash
# Builds the voice front-end's tests and the speech-dispatcher module with
# ThreadSanitizer and runs their tests: engine objects speak on several
# threads at once there, the module speaks on a thread of its own while its
# command thread takes STOP, and every report of a data race fails the run.
# The build folder is build-tsan, or $1 (relative to the checkout).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-tsan}"

bash scripts/setup-deps.sh

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRA_SANITIZE=thread
cmake --build "$build" -j"$(nproc)" --target sapi_tests sd_veltra sd_veltra_tests fixture_resources_db
cd "$build"
export TSAN_OPTIONS="halt_on_error=1"
ctest --output-on-failure --timeout 1200 -j"$(nproc)" -L '^(sapi|sd-veltra)$'
