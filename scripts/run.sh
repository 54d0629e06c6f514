#!/usr/bin/env bash
# Sets everything up, builds Ostravo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
if [ -x build/dev/bin/ostravo ]; then
    exec build/dev/bin/ostravo "$@"
fi
echo "Built the engine (build/dev). The windows are not part of this version yet; scripts/test.sh runs its tests."
