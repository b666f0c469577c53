#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over every source file of src/ and tools/. Exits non-zero on any
# finding. Arguments go to run-clang-tidy, for example -j 4.
set -euo pipefail
cd "$(dirname "$0")/.."

# File by file and without precompiled headers, so that each file is read as it stands and needs its own includes.
cmake -S . -B build/tidy -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release -DTALLOWIN_BY_FOLDER=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

# The compile commands are the compiler's, and clang does not know all of its warning switches.
run-clang-tidy -p build/tidy -quiet -extra-arg=-Wno-unknown-warning-option "$@" "^$PWD/(src|tools)/.*\.cpp$"
