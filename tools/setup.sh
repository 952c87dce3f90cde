#!/usr/bin/env bash
# Installs the Debian packages ZUMI builds against, when they are missing, then configures and builds.
# Usage: tools/setup.sh debug|release|bench|install   (debug: sanitizers and tests; release: the game to
# play; install: the packages only). ZUMI_JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libopenal-dev libglm-dev nlohmann-json3-dev libfmt-dev
  libbox2d-dev libbullet-dev libstb-dev libimgui-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth libgl1-mesa-dri clang-format)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

kind=${1:-release}
case "$kind" in
  install) exit 0 ;;
  debug)   dir=build/debug;   flags=(-DCMAKE_BUILD_TYPE=Debug -DZUMI_SANITIZE=ON) ;;
  release) dir=build/release; flags=(-DCMAKE_BUILD_TYPE=Release -DZUMI_SANITIZE=OFF -DZUMI_TESTS=OFF) ;;
  bench)   dir=build/bench;   flags=(-DCMAKE_BUILD_TYPE=Release -DZUMI_SANITIZE=OFF -DZUMI_TESTS=OFF -DZUMI_BENCH=ON) ;;
  *) echo "tools/setup.sh: unknown build kind '$kind' (debug, release, bench or install)" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "${ZUMI_JOBS:-$(nproc)}"
