#!/usr/bin/env bash
# Installs those Debian packages of the given lists that are missing.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system: install the equivalents of $* yourself." >&2
    exit 0
fi

mapfile -t wanted < <(grep -hvE '^(#|$)' "$@")
# Node.js often comes from elsewhere than Debian, and any will do.
command -v npm >/dev/null || wanted+=(npm)

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
