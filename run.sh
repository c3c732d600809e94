#!/usr/bin/env bash
# Installs what is missing, builds Release into build/ and starts the game with the given arguments.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
deps/install.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
exec build/bin/quillfen "$@"
