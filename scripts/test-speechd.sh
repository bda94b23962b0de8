#!/usr/bin/env bash
# Builds the Debian package and tests its speech-dispatcher module in a
# private speech-dispatcher: voice list, Russian and Belarusian speech in the
# server's audio sink, index marks of an SSML message, stop. The build
# folder is VELTRA_BUILD_DIR (default build).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh speechd
package="$(bash scripts/package-deb.sh)"
/usr/bin/python3 tools/sd-veltra/tests/test_speech_dispatcher.py --deb "$package" -v
