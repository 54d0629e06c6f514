#!/usr/bin/env bash
# Sets everything up, builds Ostravo (the program alone, no tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target ostravo
exec build/dev/bin/ostravo "$@"
