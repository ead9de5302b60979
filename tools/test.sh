#!/usr/bin/env bash
# Installs the dependencies, builds with warnings as errors and runs the whole test suite.
# The binary ends up at build/bin/zelloran. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash tools/setup-deps.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci --output-on-failure -j "$(nproc)"

# In CI (or when asked for), the same suite again under AddressSanitizer and UBSan, in
# build-asan: a leak, an overflow or undefined behaviour fails the run.
if [ "${CI:-}" = true ] || [ "${ZELLORAN_SANITIZE:-}" = 1 ]; then
  cmake --preset asan
  cmake --build --preset asan
  ctest --preset asan --output-on-failure -j "$(nproc)"
fi

# In CI, with clang at hand, each libFuzzer harness of tests/fuzz for 30 seconds.
if [ "${CI:-}" = true ] && command -v clang++ >/dev/null; then
  bash tools/fuzz.sh 30
fi
