#!/usr/bin/env bash
# Installs the dependencies, builds with warnings as errors and runs the whole test suite.
# The binary ends up at build/bin/zelloran. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash tools/setup-deps.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci --output-on-failure -j "$(nproc)"
