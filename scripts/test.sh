#!/usr/bin/env bash
# Sets everything up, checks the formatting, then builds and runs every test: the whole project in
# the normal build, every test again (the windows' included) under AddressSanitizer and
# UndefinedBehaviorSanitizer, and every fuzz target briefly (clang, libFuzzer), where any finding
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# Every C++ source follows .clang-format; a file that does not fails the run before anything is built.
find engine catalogue cli ui bench fuzz tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format-14 --dry-run --Werror

export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1

cmake --preset dev
cmake --build --preset dev
ctest --preset dev

# The sanitized tree builds without benchmarks or screenshots, in Debug: only what its tests need.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

# A tree of its own: the fuzz targets need clang and instrument every library. The windows' libraries
# are configured too, since the MAINFACE reader lives with the frame; only what the fuzz targets need
# is built.
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOSTRAVO_FUZZ=ON -DOSTRAVO_GUI=ON -DOSTRAVO_BENCH=OFF -DOSTRAVO_FUZZ_SECONDS=20
cmake --build build/fuzz --target fuzz_run
