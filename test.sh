#!/usr/bin/env bash
# Installs what is missing, builds Orvalin with its tests and runs them headless.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
orvalin_install_missing
orvalin_build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$(nproc)"
