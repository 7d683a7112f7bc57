#!/usr/bin/env bash
# Installs the packages, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/app/Vellmark ]; then
  exec build/app/Vellmark
fi
echo "Built build/series/libSeries.so"
