#!/usr/bin/env bash
# Sets everything up, checks the formatting, then builds and runs every test: the whole project in
# the normal build, the Debian package (built and checked without installing it), the engine and
# catalogue tests again under AddressSanitizer and UndefinedBehaviorSanitizer, what runs on more
# than one thread under ThreadSanitizer, and every fuzz target briefly (clang, libFuzzer), where any
# finding fails the run.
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

# The package holds only the two programs, built in Release of their own; nothing is installed.
scripts/package.sh | tee build/package.log
scripts/check_package.sh "$(tail -n 1 build/package.log)"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

# What runs on more than one thread, under ThreadSanitizer: the analysis search shared out among
# threads, the command line's batch, and the windows, which run each calculation on a worker thread
# while their tests change the catalogue. Any report fails the run.
tsan_targets=(analysis_tests cli_tests main_window_test grow_test levels_test modify_pet_test
    sel_pet_test wait_form_test face_form_test about_box_test)
cmake --preset tsan
cmake --build --preset tsan --target "${tsan_targets[@]}"
ctest --preset tsan -R '^(Analysis[A-Za-z]*\..*|CliBatch\..*|CliFormats\..*|main_window_test|grow_test|levels_test|modify_pet_test|sel_pet_test|wait_form_test|face_form_test|about_box_test)$'

# A tree of its own: the fuzz targets need clang and instrument every library. The windows' libraries
# are configured too, since the MAINFACE reader lives with the frame; only what the fuzz targets need
# is built.
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOSTRAVO_FUZZ=ON -DOSTRAVO_GUI=ON -DOSTRAVO_BENCH=OFF -DOSTRAVO_FUZZ_SECONDS=20
cmake --build build/fuzz --target fuzz_run
