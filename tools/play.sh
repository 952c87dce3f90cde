#!/usr/bin/env bash
# Installs what is missing, builds the game, and plays it in a window. Extra arguments go to zumi.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh release
exec build/release/app/zumi "$@"
