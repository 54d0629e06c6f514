#!/usr/bin/env bash
# Sets everything up, checks the formatting, then builds and runs every test: the whole project in
# the normal build, where every warning is an error, the frame's tests on X11 and Wayland, clang-tidy's
# bugprone and performance checks (.clang-tidy), the two Debian packages (built, built again to
# compare, and checked without installing them), every test again (the windows and the random-input
# test included) under AddressSanitizer and UndefinedBehaviorSanitizer, what runs on more than one
# thread under ThreadSanitizer, and every fuzz target briefly (clang, libFuzzer), where any finding
# fails the run. Each stage prints its time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# Every C++ source follows .clang-format; a file that does not fails the run before anything is built.
find engine catalogue cli ui bench fuzz tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format-14 --dry-run --Werror

export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1

stage_start=$SECONDS
stage_done() {
    echo "== $1: $((SECONDS - stage_start)) s"
    stage_start=$SECONDS
}

cmake --preset dev
cmake --build --preset dev
ctest --preset dev
stage_done "normal build and tests"

# The frame's tests again on the window systems players have: X11 (Xvfb, no window manager) and
# Wayland (weston's headless compositor, on a socket of its own, then its x11 backend in Xvfb). Masks, moves and mapping are the
# window system's business there, unlike on the offscreen platform the other runs use.
xvfb-run -a env QT_QPA_PLATFORM=xcb build/dev/bin/face_form_test
wayland_runtime="$(mktemp -d)"
XDG_RUNTIME_DIR="$wayland_runtime" weston --backend=headless-backend.so --socket=ostravo-test \
    --idle-time=0 >"$wayland_runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$wayland_runtime/ostravo-test" ] && break
    sleep 0.1
done
wayland_status=0
XDG_RUNTIME_DIR="$wayland_runtime" WAYLAND_DISPLAY=ostravo-test QT_QPA_PLATFORM=wayland \
    build/dev/bin/face_form_test || wayland_status=$?
kill "$weston_pid"
wait "$weston_pid" || true
[ "$wayland_status" -eq 0 ] || { cat "$wayland_runtime/weston.log"; exit "$wayland_status"; }
rm -rf "$wayland_runtime"
# What a Wayland compositor shows after a mode switch, compared with what the frame draws: weston's x11
# backend (pixman renderer) nested in Xvfb keeps a picture of its screen, which its headless backend
# does not.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    runtime="$(mktemp -d)"
    XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --use-pixman --socket=ostravo-nested \
        --width=1100 --height=900 --idle-time=0 >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do
        [ -S "$runtime/ostravo-nested" ] && break
        sleep 0.1
    done
    status=0
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=ostravo-nested QT_QPA_PLATFORM=wayland \
        OSTRAVO_COMPOSITOR_DISPLAY="$DISPLAY" build/dev/bin/face_form_test \
        aModeSwitchShowsOnScreenWhatTheFrameDraws || status=$?
    kill "$weston_pid"
    wait "$weston_pid" || true
    [ "$status" -eq 0 ] || cat "$runtime/weston.log"
    rm -rf "$runtime"
    exit "$status"'
stage_done "the frame on X11 and Wayland"

# clang-tidy's bugprone and performance checks (.clang-tidy) over the engine, the catalogue, the command
# line and their tests, from the normal build's compile commands; any finding fails the run. The
# windows are left out: with Qt's headers each of their files takes several times as long, which would
# make this the slowest stage.
run-clang-tidy-14 -p build/dev -quiet -j 2 "$PWD/(engine|catalogue|cli)/"
stage_done "clang-tidy"

# The two packages hold only the two programs, built in Release of their own; nothing is installed.
scripts/package.sh | tee build/package.log
scripts/check_package.sh $(tail -n 2 build/package.log)
stage_done "package"

# Everything again in Debug under AddressSanitizer and UndefinedBehaviorSanitizer, the windows and
# the random-input test (shorter here) included. The window tests switch off exactly one check, which
# Qt WebEngine trips on its own objects (ui/testing/window_test_support.cpp).
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
stage_done "AddressSanitizer and UndefinedBehaviorSanitizer"

# What runs on more than one thread, under ThreadSanitizer: the analysis search shared out among
# threads and runs side by side, the diagnosis's runs, the command line's batch, and the windows,
# which run each calculation on a worker thread while their tests and the random-input test change
# the catalogue.
# Any report fails the run. The windows' tests and the random-input test carry the ctest label
# "threads" (ostravo_window_test gives it to every window test but the online ones, whose browser
# engine runs threads ThreadSanitizer cannot see into); the target thread_tests builds them. Left out:
# the single-threaded engine and catalogue tests.
cmake --preset tsan
cmake --build --preset tsan --target thread_tests
ctest --preset tsan -R "^(Analysis[A-Za-z]*\..*|Diagnose\..*|CliBatch\..*|CliFormats\..*|CliDiagnose\..*)\$"
ctest --preset tsan -L "^threads\$"
stage_done "ThreadSanitizer"

# A tree of its own: the fuzz targets need clang and instrument every library. The windows' libraries
# are configured too, since the MAINFACE reader lives with the frame; only what the fuzz targets need
# is built. Warnings are errors here too: clang warns about other things than gcc.
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DOSTRAVO_FUZZ=ON -DOSTRAVO_GUI=ON -DOSTRAVO_BENCH=OFF \
    -DOSTRAVO_FUZZ_SECONDS=20
cmake --build build/fuzz --target fuzz_run
stage_done "fuzz"
