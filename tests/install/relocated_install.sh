#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere, and plays a scenario with the
# moved binary from a folder outside the checkout, with no variable of ours set.
set -euo pipefail
build="$1"
source="$2"
kind="${3:-plain}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/first" >/dev/null
mv "$tmp/first" "$tmp/moved"
mkdir "$tmp/play" "$tmp/home"
cp "$source/tests/scenarios/first_run.scn" "$tmp/play/"
cd "$tmp/play"
env -i PATH=/usr/bin:/bin HOME="$tmp/home" "$tmp/moved/games/umbravale" run first_run.scn
for f in umbravale umbravale-window; do [ -x "$tmp/moved/games/$f" ] || { echo "the install lacks games/$f"; exit 1; }; done
for f in share/applications/umbravale.desktop share/applications/umbravale-episode2.desktop \
         share/metainfo/org.umbravale.Umbravale.metainfo.xml share/icons/hicolor/scalable/apps/umbravale.svg \
         share/umbravale/config/links.json share/umbravale/scenes/episode2/build.json share/man/man6/umbravale.6.gz; do
    [ -f "$tmp/moved/$f" ] || { echo "the install lacks $f"; exit 1; }
done
# A sanitizer build's checks carry the source paths they report; only a plain build ships.
[ "$kind" = sanitized ] || for f in umbravale umbravale-window; do
    if strings "$tmp/moved/games/$f" | grep -F "$source"; then
        echo "the installed $f names the checkout $source"
        exit 1
    fi
done
echo "relocated install plays"
