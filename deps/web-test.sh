#!/usr/bin/env bash
# Gets what the browser test and benchmark need: the Debian packages of the web build (chromium
# among them) and puppeteer-core (tests/web/package.json, from the npm registry, into the web
# cache folder, not the repository). Prints the node_modules folder on its last line.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
here="$repo/tests/web"
"$repo/deps/install.sh" "$repo/deps/web-packages.txt" >&2
. "$repo/web/env.sh"
node_dir="$QF_WEB_CACHE/node"
mkdir -p "$node_dir"
if ! cmp -s "$here/package.json" "$node_dir/package.json" || [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  cp "$here/package.json" "$node_dir/package.json"
  [ -f "$here/package-lock.json" ] && cp "$here/package-lock.json" "$node_dir/package-lock.json"
  # Only the driver: the browser is Debian's chromium, so nothing downloads one.
  (cd "$node_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error >&2)
fi
echo "$node_dir/node_modules"
