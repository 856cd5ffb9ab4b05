#!/usr/bin/env bash
# Installs what is missing, builds Orvalin with its tests and runs them:
# headless (offscreen), then again on a real X server (Xvfb), where focus,
# window activation, the clipboard and modal loops behave as on a desktop.
# Under CI the suite also runs in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
orvalin_install_missing
orvalin_build build

echo "== Tests, offscreen"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$(nproc)")

echo "== Tests, on an X server (Xvfb)"
# One at a time: test windows on one display would take each other's focus.
# -noreset: by default the server resets whenever its last client leaves,
# and a test program that connects in that moment (right after a short-lived
# client such as xset) is refused.
(cd build && xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" \
  env QT_QPA_PLATFORM=xcb ctest --output-on-failure --no-tests=error -j 1)

if [ -n "${CI:-}" ]; then
  echo "== Tests, sanitizer build (ASan, UBSan)"
  orvalin_build build-asan -DCMAKE_BUILD_TYPE=Debug -DORVALIN_SANITIZE=ON -DORVALIN_BENCH=OFF
  (cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$(nproc)")
fi
