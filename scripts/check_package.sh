#!/usr/bin/env bash
# Checks a built Debian package without installing it: its file list, lintian, the desktop entry and
# AppStream metadata, `cmake --install` giving the same tree, and the programs run from the package
# unpacked into a scratch folder, with a scratch home. Usage: scripts/check_package.sh PACKAGE.deb
set -euo pipefail
cd "$(dirname "$0")/.."
deb="$1"
app_id=org.ostravo.Ostravo
version="$(dpkg-deb -f "$deb" Version)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "package check: $*" >&2
    exit 1
}

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/listing"
expected=(
    /usr/bin/ostravo /usr/bin/ostravo-cli
    /usr/share/ostravo/config.ini /usr/share/ostravo/bar.gif
    "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    /usr/share/man/man1/ostravo.1.gz /usr/share/man/man1/ostravo-cli.1.gz
    /usr/share/doc/ostravo/copyright
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$scratch/listing" || fail "$path is not in the package"
done

lintian --fail-on error,warning "$deb"

root="$scratch/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"

# The install rules give the same tree wherever they install.
cmake --install build/package --prefix "$scratch/prefix" >/dev/null
diff <(cd "$root/usr" && find . | sort) <(cd "$scratch/prefix" && find . | sort) ||
    fail "cmake --install gives another tree than the package"

# A first run as a new player, with no display: the per-user config.ini is made from the shipped one
# and the whole shipped catalogue is listed.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
        XDG_DATA_DIRS="$root/usr/share" "$@"
}
mkdir -p "$scratch/home"
[ "$(run "$root/usr/bin/ostravo-cli" --version)" = "ostravo-cli $version" ] || fail "ostravo-cli --version"
[ "$(run "$root/usr/bin/ostravo" --version)" = "ostravo $version" ] || fail "ostravo --version"
run "$root/usr/bin/ostravo" --help | grep -q -- "--config PATH" || fail "ostravo --help"
run "$root/usr/bin/ostravo-cli" species >"$scratch/species"
shipped_species="$(sed -n '/^\[PETS\]/,/^\[/p' "$root/usr/share/ostravo/config.ini" | grep -c '^[0-9]')"
[ "$(wc -l <"$scratch/species")" -eq "$shipped_species" ] || fail "ostravo-cli species does not list the catalogue"
grep -q $'^64\t' "$scratch/species" || fail "species 64 is missing"
cmp "$scratch/home/.config/ostravo/config.ini" "$root/usr/share/ostravo/config.ini" ||
    fail "no per-user config.ini made from the shipped one"
echo "package check: $deb ($(stat -c %s "$deb") bytes) passed"
