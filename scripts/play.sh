#!/usr/bin/env bash
# From a fresh clone to a running game: install what is missing, build an optimised binary, start it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQLM_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target quillmere
exec "$root/build/release/quillmere" "$@"
