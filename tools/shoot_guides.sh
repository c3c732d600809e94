#!/bin/sh
# Screenshots of the guides (docs/screens/guide-*.png): each script of docs/scripts/guides/ runs
# headless on a fresh copy of its profile (a new player when it has none).
# Usage: tools/shoot_guides.sh [path/to/quillfen]
set -e
cd "$(dirname "$0")/.."
BIN=${1:-build/bin/quillfen}
for script in docs/scripts/guides/*.txt; do
    name=$(basename "$script" .txt)
    dir=$(mktemp -d)
    case "$name" in
        recruit) cp -r docs/scripts/guides/recruit/Datas "$dir/" ;;
        puzzle-*) cp -r docs/scripts/guides/puzzle/Datas "$dir/" ;;
    esac
    echo "== $name"
    "$BIN" --headless --seed 7 --data-dir "$dir" --script "$script" || { rm -rf "$dir"; exit 1; }
    rm -rf "$dir"
done
