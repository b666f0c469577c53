#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

source tools/packages.sh
install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake --preset release --log-level=WARNING
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
