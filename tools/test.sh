#!/usr/bin/env bash
# Installs the dependencies, builds with warnings as errors and runs the whole test suite.
# The binary ends up at build/bin/zelloran. Needs no display and no sound card.
#
# The suite runs with HOME pointing at an empty read-only folder, the XDG folders unset and
# the temporary folder inside the build folder; any file a test writes in that home or in
# the source tree fails the run, named. ZELLORAN_CCACHE=1 compiles through ccache.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

ccache=(-DZELLORAN_CCACHE=OFF)
if [ "${ZELLORAN_CCACHE:-}" = 1 ]; then
  ccache=(-DZELLORAN_CCACHE=ON)
fi

# ctest_confined PRESET BUILD_DIR: that preset's suite, confined as above.
ctest_confined() {
  local preset=$1 build=$PWD/$2 status=0
  local home="$build/ctest-home" tmp="$build/ctest-tmp" stamp="$build/ctest-started"
  chmod -R u+w "$home" 2>/dev/null || true
  rm -rf "$home" "$tmp"
  mkdir -p "$home" "$tmp"
  chmod 555 "$home"
  touch "$stamp"
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    -u XDG_RUNTIME_DIR HOME="$home" TMPDIR="$tmp" \
    ctest --preset "$preset" --output-on-failure -j "$(nproc)" || status=$?

  # Running as root, CI is not stopped by the folder's permissions: what is in it counts.
  # The build folders are the tests' own; .git is git's.
  local stray
  stray=$(
    find "$home" -mindepth 1
    find . \( -path ./.git -o -path './build' -o -path './build-*' \) -prune -o \
      -newer "$stamp" -print
  ) || true
  if [ -n "$stray" ]; then
    echo "test: files written outside the build folder during the $preset suite:" >&2
    echo "$stray" | sed 's/^/  /' >&2
    status=1
  fi
  chmod 755 "$home"
  return "$status"
}

bash tools/setup-deps.sh
cmake --preset ci "${ccache[@]}"
cmake --build --preset ci
ctest_confined ci build

# In CI (or when asked for), the same suite again under AddressSanitizer and UBSan, in
# build-asan: a leak, an overflow or undefined behaviour fails the run.
if [ "${CI:-}" = true ] || [ "${ZELLORAN_SANITIZE:-}" = 1 ]; then
  cmake --preset asan "${ccache[@]}"
  cmake --build --preset asan
  ctest_confined asan build-asan
fi

# In CI, with clang at hand, each libFuzzer harness of tests/fuzz for 30 seconds.
if [ "${CI:-}" = true ] && command -v clang++ >/dev/null; then
  bash tools/fuzz.sh 30
fi
