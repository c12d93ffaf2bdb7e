#!/usr/bin/env bash
# Installs what is missing, builds Spincup and starts it. Arguments go to the game; --build-only stops before it.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    tools/install-packages.sh tools/debian-packages.txt
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target programs
)

[[ ${1:-} == --build-only ]] || exec "$root/build/release/bin/spincup" "$@"
