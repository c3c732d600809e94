#!/usr/bin/env bash
# The game in a browser: installs what is missing (Debian 12, as root or with sudo), builds the
# SDL libraries for the web once into a cache folder (web/build-libs.sh), builds the game for the
# web into build-web/ and serves it on 127.0.0.1 with a printed address (Ctrl-C stops).
#   ./web.sh [--port N] [--build-only]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
port=8030
build_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port="$2"; shift 2 ;;
    --build-only) build_only=1; shift ;;
    *) echo "web.sh: unknown option $1 (--port N, --build-only)" >&2; exit 2 ;;
  esac
done
deps/install.sh
deps/install.sh deps/web-packages.txt
. web/env.sh
prefix="$(web/build-libs.sh | tail -1)"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DQF_WEB_PREFIX="$prefix" >/dev/null
cmake --build build-web -j"${QF_JOBS:-4}" --target quillfen
[ "$build_only" = 1 ] && exit 0
exec python3 web/serve.py build-web/bin --port "$port"
