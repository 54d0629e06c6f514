#!/usr/bin/env bash
# Renders the windows offscreen, with the real fonts, into docs/*.png (the README's screenshots).
# OSTRAVO_BUILD_DIR picks a configured build folder other than build/dev.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${OSTRAVO_BUILD_DIR:-build/dev}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    scripts/setup.sh
    cmake --preset dev >/dev/null
fi
cmake --build "$build" --target ostravo-screenshots
QT_QPA_PLATFORM=offscreen "$build/bin/ostravo-screenshots" docs
