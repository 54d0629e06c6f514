#!/usr/bin/env bash
# Checks the two built Debian packages without installing them: their file lists and dependencies,
# lintian, the manual pages, the desktop entry and AppStream metadata, `cmake --install` giving the
# same tree as both together, the programs run from the packages unpacked into a scratch folder with
# a scratch home (the command line's package alone, without the windows' and without Qt), and a second
# build of the same tree giving the same packages byte for byte.
# Usage: scripts/check_package.sh CLI.deb WINDOWS.deb   (the last two lines of scripts/package.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
cli_deb="$1"
windows_deb="$2"
app_id=org.ostravo.Ostravo
version="$(dpkg-deb -f "$windows_deb" Version)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "package check: $*" >&2
    exit 1
}

[ "$(dpkg-deb -f "$cli_deb" Package)" = ostravo-cli ] || fail "$cli_deb is not ostravo-cli"
[ "$(dpkg-deb -f "$windows_deb" Package)" = ostravo ] || fail "$windows_deb is not ostravo"

listing() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./|/|'; }
expect_files() {
    local deb="$1"
    shift
    listing "$deb" >"$scratch/listing"
    for path in "$@"; do
        grep -qxF "$path" "$scratch/listing" || fail "$path is not in $deb"
    done
}
expect_files "$cli_deb" /usr/bin/ostravo-cli /usr/share/ostravo/config.ini /usr/share/man/man1/ostravo-cli.1.gz \
    /usr/share/doc/ostravo-cli/copyright /usr/share/doc/ostravo-cli/changelog.gz
windows_files=(
    /usr/bin/ostravo /usr/share/ostravo/bar.gif "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/ostravo/ostravo-browser.so"
    "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    /usr/share/man/man1/ostravo.1.gz /usr/share/doc/ostravo/copyright /usr/share/doc/ostravo/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
    windows_files+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
expect_files "$windows_deb" "${windows_files[@]}"
# No file belongs to both packages.
shared="$(comm -12 <(listing "$cli_deb" | grep -v '/$' | sort) <(listing "$windows_deb" | grep -v '/$' | sort))"
[ -z "$shared" ] || fail "files in both packages: $shared"

# The command line's package brings no Qt; the windows' package brings the command line's.
cli_depends="$(dpkg-deb -f "$cli_deb" Depends)"
if grep -qi 'qt' <<<"$cli_depends"; then fail "ostravo-cli depends on Qt: $cli_depends"; fi
dpkg-deb -f "$windows_deb" Depends | grep -qF "ostravo-cli (= $version)" || fail "ostravo does not depend on ostravo-cli"
# A Wayland desktop without X11 needs Qt's Wayland plugin, which Debian packages apart.
dpkg-deb -f "$windows_deb" Depends | grep -qw "qt6-wayland" || fail "ostravo does not depend on qt6-wayland"

lintian --fail-on error,warning "$cli_deb" "$windows_deb"

# The manual pages keep their Chinese: help2man writes "?" for each character it cannot convert.
for deb in "$cli_deb" "$windows_deb"; do
    dpkg -x "$deb" "$scratch/root"
done
root="$scratch/root"
for page in "$root"/usr/share/man/man1/*.1.gz; do
    if zcat "$page" | grep -q '??'; then fail "$(basename "$page") has characters lost as '?'"; fi
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"

# The install rules give the same tree, both packages together, wherever they install.
cmake --install build/package --prefix "$scratch/prefix" >/dev/null
diff <(cd "$root/usr" && find . | sort) <(cd "$scratch/prefix" && find . | sort) ||
    fail "cmake --install gives another tree than the packages"

# A first run as a new player, with no display, from the command line's package alone: the per-user
# config.ini is made from the shipped one, the whole shipped catalogue is listed and a prediction
# answers.
cli_root="$scratch/cli-root"
dpkg -x "$cli_deb" "$cli_root"
# No display and no platform chosen (the test command picks the offscreen one for its tests).
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" \
        XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_DIRS="$1/usr/share" "${@:2}"
}
mkdir -p "$scratch/home"
[ "$(run "$cli_root" "$cli_root/usr/bin/ostravo-cli" --version)" = "ostravo-cli $version" ] ||
    fail "ostravo-cli --version"
run "$cli_root" "$cli_root/usr/bin/ostravo-cli" species >"$scratch/species"
shipped_species="$(sed -n '/^\[PETS\]/,/^\[/p' "$cli_root/usr/share/ostravo/config.ini" | grep -c '^[0-9]')"
[ "$(wc -l <"$scratch/species")" -eq "$shipped_species" ] || fail "ostravo-cli species does not list the catalogue"
grep -q $'^64\t' "$scratch/species" || fail "species 64 is missing"
cmp "$scratch/home/.config/ostravo/config.ini" "$cli_root/usr/share/ostravo/config.ini" ||
    fail "no per-user config.ini made from the shipped one"
run "$cli_root" "$cli_root/usr/bin/ostravo-cli" predict --species 64 --catch-level 1 --stats 98,75,38,39,33 \
    >"$scratch/prediction"
grep -q '^-1 98.20 75.20 38.38 39.40 33.08 ' "$scratch/prediction" || fail "ostravo-cli predict"

[ "$(run "$root" "$root/usr/bin/ostravo" --version)" = "ostravo $version" ] || fail "ostravo --version"
run "$root" "$root/usr/bin/ostravo" --help | grep -q -- "--config PATH" || fail "ostravo --help"
# Without a display the windowed program says so in one line and fails, where Qt would abort.
set +e
run "$root" timeout 60 "$root/usr/bin/ostravo" >"$scratch/no-display" 2>&1
status=$?
set -e
[ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/no-display")" -eq 1 ] || fail "ostravo without a display"

# Reproducible: the same tree built again from nothing gives the same packages.
cp "$cli_deb" "$windows_deb" "$scratch/"
rm -rf build/package
scripts/package.sh >"$scratch/again.log" 2>&1
for deb in "$cli_deb" "$windows_deb"; do
    cmp "$scratch/$(basename "$deb")" "$deb" || fail "a second build gives another $(basename "$deb")"
done
echo "package check: $cli_deb ($(stat -c %s "$cli_deb") bytes), $windows_deb ($(stat -c %s "$windows_deb") bytes) passed"
