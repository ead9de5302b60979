#!/usr/bin/env bash
# Installs exactly the packages the game is built, run and tested against on Debian 12: the
# libraries the CMake files link (libcurl, nlohmann-json and libpng for the more-games
# screen, libpng again for the tests' screenshot checks), the fonts the text is drawn with,
# GoogleTest and Google Benchmark, xvfb for the benchmarks of a real window, and
# python3-fonttools and vorbis-tools for the content generators (room 3's lettering is cut
# from a system font, and the sounds are encoded with oggenc). ccache is not among them:
# install it yourself and set ZELLORAN_CCACHE=1 to use it. Run as root (or as a user with
# sudo). Skips apt entirely when everything is already there, so the test command stays
# quick on a machine that has run it before.
set -euo pipefail

packages=(
  cmake g++ pkg-config ninja-build
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libpng-dev libfmt-dev libcli11-dev
  libfontconfig-dev libzstd-dev fonts-noto-cjk fonts-noto-core xvfb xauth
  libgtest-dev libbenchmark-dev
  python3 python3-fonttools vorbis-tools desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "setup-deps: all packages present"
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "setup-deps: run as root to install: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "setup-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${packages[@]}"
