#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    googletest libgtest-dev libbenchmark-dev nlohmann-json3-dev libgumbo-dev
    qt6-base-dev qt6-charts-dev qt6-webengine-dev libgl1-mesa-dev qt6-translations-l10n qt6-l10n-tools
    qt6-tools-dev
    fonts-arphic-uming fonts-noto-cjk xvfb xauth python3
    weston qt6-wayland xdotool imagemagick
    python3-pyatspi at-spi2-core dbus
    clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
    locales
    help2man librsvg2-bin dpkg-dev lintian desktop-file-utils appstream
)
# The locale tests run the engine and the windows under a locale that writes a decimal comma.
test_locale="de_DE.UTF-8"

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# locale -a spells the charset "utf8". locale-gen builds every locale enabled in /etc/locale.gen, so the
# test locale is enabled there rather than built alone, or the next locale-gen would drop it.
if ! locale -a 2>/dev/null | grep -qx "de_DE.utf8"; then
    echo "Generating the locale $test_locale"
    if grep -q "^# *$test_locale UTF-8" /etc/locale.gen; then
        $sudo sed -i "s/^# *$test_locale UTF-8/$test_locale UTF-8/" /etc/locale.gen
    elif ! grep -q "^$test_locale UTF-8" /etc/locale.gen; then
        echo "$test_locale UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
    $sudo locale-gen
fi
