#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests, the benchmarks and the checks in tools/ need.
# Silent when everything is already there, so ./play and ./test can call it every time.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
  nlohmann-json3-dev libsqlite3-dev sqlite3
  libgtest-dev googletest libbenchmark-dev
  xvfb xauth x11-utils
  clang-format
  python3 sox libsox-fmt-base espeak-ng
  libv4l-dev
  clang-16 libclang-rt-16-dev llvm-16
)

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  if [[ "$status" != "installed" ]]; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
  echo "install_deps: apt-get not found; please install: ${missing[*]}" >&2
  exit 1
fi

as_root=()
if [[ "$(id -u)" -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install_deps: not root and sudo not found; please install: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "install_deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
# env carries DEBIAN_FRONTEND through sudo, which resets the environment by default.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
