#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the window front end need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev \
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
    libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libfmt-dev libicu-dev \
    libgtest-dev libgmock-dev googletest libbenchmark-dev \
    fonts-dejavu-core fonts-farsiweb xvfb xauth \
    clang-format dpkg-dev file help2man librsvg2-bin desktop-file-utils appstream lintian
