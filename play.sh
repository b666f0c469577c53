#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
project=$(dirname "$(realpath "$0")")

source "$project/tools/packages.sh"
install_packages "${GAME_PACKAGES[@]}"

(
    cd "$project"
    [[ -f build/release/build.ninja ]] || cmake --preset release --log-level=WARNING
    cmake --build --preset release --target tallowin
)
exec "$project/build/release/tallowin" "$@"
