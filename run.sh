#!/usr/bin/env bash
# Installs what is missing, builds Orvalin and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
orvalin_install_missing
orvalin_build build
exec ./build/orvalin
