#!/usr/bin/env bash
# Sets everything up and builds the two Debian packages from the two programs alone (no tests, no
# benchmarks), in Release with Debian's hardening flags: build/package/ostravo-cli_<version>_<arch>.deb
# (the command line and the shipped catalogue, no Qt) and build/package/ostravo_<version>_<arch>.deb
# (the windows). The last line of its output is the windowed program's package, the line before it
# the command line's. The same tree gives the same packages, byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

build=build/package
# Every date in the packages (file times, the manual pages' date) is the last commit's.
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
export SOURCE_DATE_EPOCH
# Debian's usual compiler and linker flags (stack protector, fortified functions, read-only
# relocations, immediate binding); no debugging information, which the package would strip anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cxxflags="$(echo "$cxxflags" | sed -e 's/\(^\| \)-g\( \|$\)/ /g')"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTRAVO_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --target ostravo ostravo-cli install_files
rm -f "$build"/ostravo_*.deb "$build"/ostravo-cli_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/ostravo-cli_*.deb
ls "$build"/ostravo_*.deb
