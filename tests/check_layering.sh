#!/usr/bin/env bash
# The layers include downwards only: engine/ knows nothing of game/ or app/, game/ nothing of app/ or
# SDL. The include path is the repository root, so a wrong include would otherwise compile.
set -uo pipefail
cd "$1"
bad=0
check() {
    local folder="$1" pattern="$2" found
    found="$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)" "$folder" --include='*.h' --include='*.cpp')"
    if [ -n "$found" ]; then
        echo "$folder/ must not include $pattern:"
        echo "$found"
        bad=1
    fi
}
check engine 'game/|app/|SDL'
check game 'app/|SDL'
[ "$bad" = 0 ] && echo "layering holds"
exit "$bad"
