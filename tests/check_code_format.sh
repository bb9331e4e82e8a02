#!/usr/bin/env bash
# Every C++ file of the project follows .clang-format (run `clang-format -i FILE` to fix one).
set -uo pipefail
cd "$1"
files="$(git ls-files '*.cpp' '*.h')"
if ! out="$(echo "$files" | xargs clang-format --dry-run --Werror 2>&1)"; then
    echo "$out" | grep -E '^[^ ].*(error|warning):' | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    exit 1
fi
echo "every C++ file is formatted"
