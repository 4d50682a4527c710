#!/bin/sh
# Runs a fuzz target once over every file of a seed folder, without mutating anything
# or writing into the folder. Exits non-zero when an input crashes the target or the
# folder holds no seed.
#
#   fuzz/run-seeds.sh <fuzz target> <seed folder>
target="$1"
folder="$2"
set -- "$folder"/*
[ -f "$1" ] || { echo "no seeds in $folder"; exit 1; }
echo "$(basename "$target"): $# seeds from $folder"
exec "$target" -rss_limit_mb=2048 -timeout=60 "$@"
