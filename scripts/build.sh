#!/usr/bin/env bash
# Configures and builds into ./build (program in build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOILLAB_WERROR="${SOILLAB_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
