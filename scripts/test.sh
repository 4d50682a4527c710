#!/usr/bin/env bash
# Install what is missing, build, and run every test twice: in a normal build and under
# AddressSanitizer with UndefinedBehaviorSanitizer; then build the Debian package and check
# it. Exits non-zero when anything fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
jobs="$(nproc)"

run() {
  local name="$1"; shift
  echo "=== $name build ==="
  cmake -S "$root" -B "$root/build/$name" -G Ninja "$@" >/dev/null
  cmake --build "$root/build/$name" -j "$jobs"
  echo "=== $name tests ==="
  ctest --test-dir "$root/build/$name" --output-on-failure -j "$jobs"
}

run test -DCMAKE_BUILD_TYPE=Debug
run sanitize -DCMAKE_BUILD_TYPE=Debug -DQLM_SANITIZE=ON

# The release: the package built from build/release, validated, and started read-only.
bash "$root/scripts/check-release.sh"
