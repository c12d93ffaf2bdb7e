#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Usage: ./test.sh [release|dev|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

tools/install-packages.sh tools/debian-packages.txt
cmake --preset "$preset" ${CI:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON}
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
