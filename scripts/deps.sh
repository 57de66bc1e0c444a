#!/usr/bin/env bash
# Makes sure the Debian packages the game needs are installed.
# As root it installs what is missing; otherwise it prints the one command to run.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libpugixml-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev
  fonts-dejavu-core
)
if [[ "${1:-}" == "--test" ]]; then
  PACKAGES+=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth)
  # The compiler cache that makes a second run of the test command fast.
  PACKAGES+=(ccache)
  # The format check and the content check (the generators in tools/ and their SVG renderer).
  PACKAGES+=(clang-format python3 librsvg2-bin)
  # desktop-file-utils and appstream check the installed desktop entry and store metadata.
  PACKAGES+=(desktop-file-utils appstream)
  # The fuzz targets: clang with its libFuzzer and sanitizer runtimes.
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Run this once, then try again:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
