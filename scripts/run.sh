#!/usr/bin/env bash
# Sets everything up, builds Ostravo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
exec build/dev/bin/ostravo "$@"
