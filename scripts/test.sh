#!/usr/bin/env bash
# The whole test suite on a fresh Debian machine: packages, build, unit tests, scenarios, scene check.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${UMBRA_SKIP_DEPS:-0}" != 1 ]; then bash scripts/install-deps.sh; fi
bash scripts/build.sh "$@"
dir="${UMBRA_BUILD_DIR:-build}"
"$dir/umbravale" scenes --check
ctest --test-dir "$dir" --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"
