#!/usr/bin/env bash
# Sets everything up and builds the Debian package build/package/ostravo_<version>_<arch>.deb from
# the two programs alone (no tests, no benchmarks), in Release with Debian's hardening flags. The
# last line of its output is the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

build=build/package
# Debian's usual compiler and linker flags (stack protector, fortified functions, read-only
# relocations, immediate binding); no debugging information, which the package would strip anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cxxflags="$(echo "$cxxflags" | sed -e 's/\(^\| \)-g\( \|$\)/ /g')"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTRAVO_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --target ostravo ostravo-cli install_files
rm -f "$build"/ostravo_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/ostravo_*.deb
