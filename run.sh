#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the editor.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target torvanel -j"$(nproc)"
exec build/release/src/torvanel "$@"
