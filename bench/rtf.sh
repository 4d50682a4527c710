#!/usr/bin/env bash
# What the RTF reader costs on hostile documents at its limits (bench/RtfBench.cpp):
# every kind is written to a private folder, then read and laid out once under
# /usr/bin/time -v; prints the program's own figures with the wall time and the peak
# resident memory of the whole process. Not part of the test run.
#
#   bench/rtf.sh [-r] [program] [kind...]
#
# -r: read only, without the layout at the viewer's width.
# Default program: build/release/bench/qlm_rtf_bench (built when missing, in an optimised
# build as scripts/play.sh configures it); default kinds: all of them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode=read
if [ "${1:-}" = -r ]; then
  mode=read-only
  shift
fi
bench="${1:-$root/build/release/bench/qlm_rtf_bench}"
shift || true
if [ ! -x "$bench" ]; then
  cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQLM_TESTS=OFF >/dev/null
  cmake --build "$root/build/release" --target qlm_rtf_bench
fi
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || mapfile -t kinds < <("$bench" kinds)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for kind in "${kinds[@]}"; do
  echo "=== $kind ==="
  "$bench" write "$kind" "$work/$kind.rtf"
  /usr/bin/time -v -o "$work/time" "$bench" "$mode" "$work/$kind.rtf"
  grep -E "Elapsed \(wall clock\)|Maximum resident set size" "$work/time" | sed 's/^\s*/process         /'
  rm -f "$work/$kind.rtf"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
