#!/usr/bin/env bash
# Fails when a file includes from a layer above its own. Each folder of src/ may include only the folders listed before
# it here, and the engine knows nothing of the game.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(platform engine sdk plumix consent game)
status=0
for ((own = 0; own < ${#layers[@]}; ++own)); do
    for ((above = own + 1; above < ${#layers[@]}; ++above)); do
        if grep -rnE "^\s*#\s*include\s*[<\"]${layers[above]}/" "src/${layers[own]}"; then
            echo "src/${layers[own]} must not include ${layers[above]}/" >&2
            status=1
        fi
    done
done
# The robot and the tests stand on the game; the game never includes them.
if grep -rnE '^\s*#\s*include\s*[<"](playtest|support|loopback_server)/' src; then
    echo "src must not include the tools or the tests" >&2
    status=1
fi
exit $status
