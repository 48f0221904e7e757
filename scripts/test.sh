#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' format, builds, and runs every test headless.
# Each test makes its own temporary Documents and application folders; the user's files are never
# touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check-format.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen QT_MEDIA_BACKEND=gstreamer
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
