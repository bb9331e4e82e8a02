#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a user's machine would take it:
# its dependencies, its files unpacked into a scratch root playing a scenario, the launcher and metadata.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${UMBRA_BUILD_DIR:-build}"
(cd "$dir" && rm -f umbravale_*.deb && cpack -G DEB >/dev/null)
deb="$(ls "$dir"/umbravale_*.deb)"
info="$(dpkg-deb --info "$deb")"
echo "$info" | grep -E '^ (Package|Version|Architecture|Depends):'
# SDL_mixer is loaded at run time, so no tool finds it in the binaries: it must still be declared.
# SQLite is linked from its archive where the build machine has one, so it is no dependency.
for dep in libsdl2 libsdl2-mixer fonts-dejavu-core fonts-farsiweb; do
    echo "$info" | grep -q "Depends:.*$dep" || { echo "check-package: $deb does not depend on $dep"; exit 1; }
done
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
UMBRAVALE_DATA="$root/usr/share/umbravale" "$root/usr/games/umbravale" run tests/scenarios/first_run.scn >/dev/null
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# Lintian's findings are shown, not fatal: a package built by CPack has a few it cannot avoid.
if command -v lintian >/dev/null; then lintian --tag-display-limit 0 "$deb" || true; fi
echo "check-package: $(basename "$deb") installs and plays"
