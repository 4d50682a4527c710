#!/usr/bin/env bash
# From a fresh clone to a running game: install what is missing, build an optimised binary, start it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
# The release preset (CMakePresets.json): the build the test command tests and packages.
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target quillmere)
exec "$root/build/release/quillmere" "$@"
