#!/usr/bin/env bash
# Makes the game's art again. `art/build.sh desk sounds` runs art/models/desk.py and the sound
# scripts; with no names it makes everything. The output is committed, so playing never needs this.
set -euo pipefail

art=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export PYTHONDONTWRITEBYTECODE=1

source "$art/../tools/packages.sh"
install_packages "${ART_PACKAGES[@]}"

build_model() {
    local script="$art/models/$1.py"
    if [[ ! -f $script ]]; then
        echo "There is no model script $script" >&2
        exit 1
    fi
    # One thread makes the output the same from run to run.
    PYTHONPATH="$art:$art/models" blender --background --threads 1 --factory-startup \
        --python-use-system-env --python-exit-code 1 --python "$script" |
        sed -E '/ \| INFO: |Draco mesh compression|^Blender |^Fra:|^ Time:|^$/d'
}

names=("$@")
if ((${#names[@]} == 0)); then
    for script in "$art"/models/*.py; do
        names+=("$(basename "$script" .py)")
    done
    names+=(sounds currency)
fi

for name in "${names[@]}"; do
    if [[ $name == sounds ]]; then
        /usr/bin/python3 "$art/sounds/build.py"
    elif [[ $name == currency ]]; then
        /usr/bin/python3 "$art/textures/currency.py"
    else
        build_model "$name"
    fi
done
